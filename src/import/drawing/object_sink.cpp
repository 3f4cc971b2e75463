#include "import/drawing/object_sink.h"

#include <utility>

namespace nq {

std::shared_ptr<CFIShape> ObjectSink::MakeTopLevelShape() const {
  auto node = std::make_shared<CFIShape>();
  node->story = {writer_.Place().kind == StoryKind::kHeaderFooter, writer_.Place().section};
  node->isInTable = writer_.InTable();
  return node;
}

bool ObjectSink::Admit(CFIShape& node) const {
  MoveTallHeaderObjectToLayer(node, Saturate<int32_t>(writer_.Section().pageHeight));
  return !node.isDropped;
}

void ObjectSink::AppendInlineObject(std::shared_ptr<CFObj> object) {
  writer_.AppendChar(host_char::kObject);
  writer_.Builder().Objects().push_back({writer_.Builder().Length(), std::move(object)});
}

void ObjectSink::AnchorShape(std::shared_ptr<CFIShape> node) {
  const bool hasMarker = node->IsInText() && node->textBoxXml;
  if (hasMarker) writer_.AppendFieldMarker();
  CBlockBuilder& builder = writer_.Builder();
  builder.AnchoredShapes().push_back({.position = hasMarker ? builder.Length() : builder.Length() + 1,
                                      .keptAtEraseStart = !hasMarker,
                                      .shape = std::move(node)});
}

std::optional<Element> FindTextBoxContent(const Element& textBox) {
  const auto content = textBox.WordChild(El::txbxContent);
  return content ? content : textBox.Child(Ns::wne, El::txbxContent);
}

}  // namespace nq

// Where the readers of DrawingML and VML put the objects of one story.
#pragma once

#include <memory>

#include "import/engine/story_writer.h"
#include "import/objects/shape_tree.h"

namespace nq {

class ObjectSink {
 public:
  explicit ObjectSink(StoryWriter& writer) : writer_(writer) {}

  /// A top-level node that belongs to the present place of the story.
  std::shared_ptr<CFIShape> MakeTopLevelShape() const;

  /// Whether a top-level node is kept; see MoveTallHeaderObjectToLayer.
  bool Admit(CFIShape& node) const;

  /// Appends an object character for the object.
  void AppendInlineObject(std::shared_ptr<CFObj> object);

  /// Hangs the node on the next character. A text box in the line gets a marker to hang on.
  void AnchorShape(std::shared_ptr<CFIShape> node);

  /// What `append` puts into the text becomes a link, unless the target is empty or a field is open.
  template <typename Append>
  void WithLink(std::u16string_view target, const Append& append) {
    const bool isLinked = !target.empty() && writer_.Fields().BeginObjectLink(target);
    append();
    if (isLinked) writer_.Fields().EndObjectLink();
  }

 private:
  StoryWriter& writer_;
};

/// The `w:txbxContent` of a DrawingML or VML text box.
std::optional<Element> FindTextBoxContent(const Element& textBox);

}  // namespace nq

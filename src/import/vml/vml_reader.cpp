/*
 * Builds host shapes from the VML of one `w:pict` or `w:object`. A node starts in BeginShape,
 * takes its own attributes before its children, and gets its rectangle and anchoring in
 * FinishVmlShape. Top-level nodes gather in shapes_ until EndObject gives them to the sink, as
 * anchored shapes or as a single picture in the line. Shape types yield no node: they go into a
 * table shared with other readers, where later shapes find them by id.
 */
#include "import/vml/vml_reader.h"

#include <utility>

#include "hostdoc/format/generated_names.h"
#include "import/ooxml/attributes.h"

namespace nq {
namespace {

/// Word marks a shape in the line by giving it no position, or by tying it to character and line.
bool SitsAtAnchorCharacter(const VmlShape& shape) {
  const CFIShape& node = *shape.node;
  // Group members and shapes with an offset are never in the line, whatever they are tied to.
  if (node.isMember || shape.left != 0 || shape.top != 0) return false;
  return (shape.flowsWithText && !shape.hasWrap) ||
         (node.horizontal.relativeFrom == HorizontalRelation::kCharacter &&
          node.vertical.relativeFrom == VerticalRelation::kLine);
}

/// Word writes the wrap of a shape, and of a group around all its members, into the `w10` namespace, and
/// older writers into that of VML.
bool IsVmlWrap(const Element& element) {
  return element.Code() == Code(Ns::w10, El::wrap) || element.Code() == Code(Ns::v, El::wrap);
}

/// Only the outermost group is scaled to twips; the ones inside it go by its factors.
void ApplyGroupCoordinates(const VmlShape& group) {
  const auto [givenWidth, givenHeight] = group.coordSize;
  // Without a usable coordinate size the group's own size serves, which makes the factor 1: a
  // group 3000 wide passes on 3000 and 3000. That size is at least 1, because ReadGroup does not
  // come here for a dropped group.
  const int32_t width = givenWidth >= 1 ? givenWidth : group.width;
  const int32_t height = givenHeight >= 1 ? givenHeight : group.height;
  const auto [x, y] = group.coordOrigin;
  CFIShape& node = *group.node;
  node.childRect = ShapeRect::At(x, y, width, height);
  if (!node.isMember) ScaleGroupChildren(node, group.width, width, group.height, height);
}

/// The host's pictures hold no text.
std::shared_ptr<CFIShape> TakePictureText(CFIShape& node) {
  return node.placedObject ? TakeTextOverObject(node) : nullptr;
}

}  // namespace

VmlReader::VmlReader(DrawingContext& context, VmlShapeTypes& shapeTypes, bool writtenByThisFilter)
    : context_(context),
      shapeTypes_(shapeTypes),
      properties_(shapeTypes, context.names),
      writtenByThisFilter_(writtenByThisFilter) {}

void VmlReader::SetPendingObjectSize(int32_t width, int32_t height) {
  // Both sides or neither: 1440 by 0 is kept as 0 by 0.
  const bool isGiven = width != 0 && height != 0;
  pendingWidth_ = isGiven ? width : 0;
  pendingHeight_ = isGiven ? height : 0;
}

void VmlReader::ReadPictContent(const Element& element) {
  Node node = ReadVmlElement(element, nullptr);
  if (!node) return;
  // The size belongs to the first element that gives a node, and is used up even if the sink
  // refuses that node. A shape type returns above and leaves the size for the shape after it.
  SetPendingObjectSize(0, 0);
  if (!context_.sink.Admit(*node)) return;
  Node text = TakePictureText(*node);
  // A picture in the line stands alone for its element: there the host cannot lay text over it.
  if (node->isAtAnchorCharacter) text.reset();
  shapes_.push_back(std::move(node));
  if (text) shapes_.push_back(std::move(text));
}

VmlReader::Node VmlReader::ReadVmlElement(const Element& element, const CFIShape* group) {
  switch (element.NameIn(Ns::v)) {
    case El::shape: return ReadShape(element, group, VmlShapeType::kNone);
    case El::rect: return ReadShape(element, group, VmlShapeType::kRectangle);
    case El::roundrect: return ReadShape(element, group, VmlShapeType::kRoundRectangle);
    case El::oval: return ReadShape(element, group, VmlShapeType::kEllipse);
    // An image counts only as a member of a group, and a bare text box only outside one.
    case El::image: return group ? ReadShape(element, group, VmlShapeType::kNone) : nullptr;
    case El::textbox: return group ? nullptr : ReadLoneTextBox(element);
    case El::group: return ReadGroup(element, group);
    case El::shapetype: ReadShapeType(element); return nullptr;
    default: return nullptr;
  }
}

VmlShape VmlReader::BeginShape(const CFIShape* group) const {
  VmlShape shape{group ? MakeMemberShape(*group) : context_.sink.MakeTopLevelShape()};
  shape.node->layoutInCell = true;
  return shape;
}

void VmlReader::ReadFrameAttributes(const Element& element, VmlShape& shape) const {
  properties_.ReadShapeAttributes(element, shape);
  // A dropped node is still returned, so callers have to look at the flag. Its children are not
  // read, which also keeps its pictures from being loaded.
  if (shape.width < 1 || shape.height < 1) shape.node->isDropped = true;
}

VmlReader::Node VmlReader::FinishVmlShape(VmlShape& shape) const {
  CFIShape& node = *shape.node;
  node.rect = ShapeRect::At(shape.left, shape.top, shape.width, shape.height);
  NormalisePosition(node);
  // Comes after the children have been read, since a wrap element among them sets hasWrap.
  node.isAtAnchorCharacter = SitsAtAnchorCharacter(shape);
  if (node.story.inHeaderFooter && !writtenByThisFilter_) node.wrapMode = WrapMode::kNone;
  // Settled at the end, so it does not matter whether the colour came from the type, an attribute
  // or a fill element, or in which order.
  if (!node.hasFill) node.fillColor.reset();
  // The shape's node is null from here on.
  return std::move(shape.node);
}

VmlReader::Node VmlReader::ReadShape(const Element& element, const CFIShape* group, VmlShapeType type) {
  VmlShape shape = BeginShape(group);
  // Set before the attributes, so that a shape type or `o:spt` can replace it.
  shape.node->vmlShapeType = type;
  shape.flowsWithText = !group && element.Name() == El::shape;
  ReadFrameAttributes(element, shape);
  if (!shape.node->isDropped) {
    for (const Element& child : element.Children()) ReadVmlShapeChild(child, shape);
  }
  return FinishVmlShape(shape);
}

VmlReader::Node VmlReader::ReadGroup(const Element& element, const CFIShape* group) {
  VmlShape shape = BeginShape(group);
  CFIShape& node = *shape.node;
  // Has to precede the attributes: `coordsize` and `editas` are read differently for a group.
  node.isGroup = true;
  ReadFrameAttributes(element, shape);
  if (!node.isDropped) {
    for (const Element& child : element.Children()) {
      if (IsVmlWrap(child)) {
        properties_.ReadWrap(child, shape);
        continue;
      }
      Node member = ReadVmlElement(child, &node);
      if (!member || member->isDropped) continue;
      Node text = TakePictureText(*member);
      // The text taken from a picture comes right after it among the children, as it does at top
      // level in ReadPictContent.
      node.children.push_back(std::move(member));
      if (text) node.children.push_back(std::move(text));
    }
    // Needs the complete list of members, because it scales the children that the node holds by
    // now.
    ApplyGroupCoordinates(shape);
  }
  return FinishVmlShape(shape);
}

VmlReader::Node VmlReader::ReadLoneTextBox(const Element& element) {
  VmlShape shape = BeginShape(nullptr);
  shape.node->vmlShapeType = VmlShapeType::kTextBox;
  ReadTextBox(element, shape);
  return FinishVmlShape(shape);
}

void VmlReader::ReadShapeType(const Element& element) {
  const std::u16string_view id = ooxml::TextAttribute(element, At::id);
  // The first type with an id wins, and later ones do not change it.
  if (id.empty() || shapeTypes_.contains(id)) return;

  VmlShape type{std::make_shared<CFIShape>()};
  properties_.ReadShapeAttributes(element, type);
  for (const Element& child : element.Children()) {
    // A type's picture would reach none of its shapes.
    if (child.Name() != El::imagedata) ReadVmlShapeChild(child, type);
  }
  // The type stays in the shared table while the element refers to the part now being read. The
  // text is therefore copied into a part of its own, which the table entry keeps alive.
  if (const std::optional<Element> text = type.node->textBoxXml) {
    type.textBoxPart = std::make_shared<const ParsedPart>(ParsedPart::CopyOf(*text));
    type.node->textBoxXml = type.textBoxPart->Root();
  }
  shapeTypes_.emplace(id, std::move(type));
}

void VmlReader::ReadVmlShapeChild(const Element& child, VmlShape& shape) {
  switch (child.Code()) {
    case Code(Ns::v, El::imagedata): ReadVmlImageData(child, *shape.node); break;
    case Code(Ns::v, El::textbox): ReadTextBox(child, shape); break;
    case Code(Ns::v, El::fill): properties_.ReadFill(child, shape); break;
    default:
      if (IsVmlWrap(child)) properties_.ReadWrap(child, shape);
      break;
  }
}

void VmlReader::ReadTextBox(const Element& textBox, VmlShape& shape) const {
  CFIShape& node = *shape.node;
  // The shape's own text box replaces one that came from its type. Once the shape has its own
  // content, further text boxes are ignored.
  if (node.textBoxXml && !shape.hasTypeTextBox) return;
  properties_.ReadTextBoxAttributes(textBox, shape);
  node.textBoxXml = FindTextBoxContent(textBox);
  shape.hasTypeTextBox = false;
}

void VmlReader::ReadVmlImageData(const Element& imageData, CFIShape& node) {
  // The first image that yields an object wins. One with neither a relationship nor a link returns
  // below without setting placedObject, so the next may still be used.
  if (node.placedObject) return;
  auto object = std::make_shared<CFObj>();
  ObjectLoader& loader = context_.loader;
  const auto id = imageData.FindQualifiedAttribute(Ns::r, At::id).value_or(u"");
  loader.ResolveImageRelationship(*object, context_.relationships, id, ImageTargets::kBoth);
  // The `o:href` link is a fallback for when the relationship names neither a part nor a link.
  if (object->partName.empty() && object->linkName.empty()) {
    const auto link = imageData.FindQualifiedAttribute(Ns::o, At::href).value_or(u"");
    if (link.empty()) return;
    loader.SetPictureLink(*object, link);
  }

  object->width = pendingWidth_;
  object->height = pendingHeight_;
  // Registered under the shape's name id, the same key that ReadOleObject makes from `ShapeID`.
  // Both come from one string pool, so the name must still be as written here.
  oleObjects_.AddObject(node.nameId, object);
  loader.LoadObjectPicture(*object);
  object->hostKind = HostObjectKind::kPicture;
  node.vmlShapeType = VmlShapeType::kPictureFrame;
  node.placedObject = std::move(object);
}

void VmlReader::ReadOleObject(const Element& element) {
  // A missing `Type` counts as embedded and a missing `DrawAspect` as content; other values are
  // passed over, and the shapes already read stay as they are.
  if (element.FindAttribute(At::Type).value_or(u"Embed") != u"Embed") return;
  const auto aspect = element.FindAttribute(At::DrawAspect).value_or(u"Content");
  if (aspect != u"Content" && aspect != u"Icon") return;
  const auto id = element.FindQualifiedAttribute(Ns::r, At::id).value_or(u"");
  if (auto ole = context_.loader.FindEmbedding(context_.relationships, id)) {
    ole->progId = element.FindAttribute(At::ProgID).value_or(u"");
    ole->showsIcon = aspect == u"Icon";
    oleObjects_.AddOleObject(context_.names.Add(element.FindAttribute(At::ShapeID).value_or(u"")),
                             std::move(*ole));
  }
}

void VmlReader::EndObject() {
  SetPendingObjectSize(0, 0);
  // Empties shapes_ before either way out, so that nothing carries over to the next element.
  std::vector<Node> shapes = std::exchange(shapes_, {});
  for (const Node& node : shapes) {
    // Generated ids are removed only now, because OLE objects refer to shapes by the full id. The
    // string is a copy, so it does not depend on the pool while Add changes it.
    const std::u16string name(StripGeneratedId(context_.names.Get(node->nameId)));
    node->nameId = context_.names.Add(name);
  }

  // A picture in the line stands for the whole element.
  if (!shapes.empty() && shapes.back()->isAtAnchorCharacter && shapes.back()->placedObject) {
    const CFIShape& picture = *shapes.back();
    // Only the object goes into the line, not its frame, so it has to take over the frame's name
    // and size.
    picture.placedObject->nameId = picture.nameId;
    ScaleObjectToFrame(*picture.placedObject, picture.rect.Width(), picture.rect.Height());
    context_.sink.AppendInlineObject(picture.placedObject);
    return;
  }
  for (Node& node : shapes) context_.sink.AnchorShape(std::move(node));
}

}  // namespace nq

/*
 * Builds the model of a picture, shape, group or canvas from its XML and carries the result over
 * to the frame's node and object. The children are read first and the whole is resolved
 * afterwards, when all properties are known. Members of groups and canvases go through the same
 * readers, by way of AddMember, into frames of their own. Nested groups are resolved from the
 * inside out, so their members end up in one flat list, in the coordinates of the container that
 * keeps them. Word's vocabulary and DrawingML's own share the code that handles a child once its
 * name is known.
 */
#include "import/drawing/graphic_reader.h"

#include <algorithm>
#include <iterator>

#include "import/drawing/net_control.h"
#include "import/drawing/shape_appearance.h"
#include "import/drawing/shape_text.h"
#include "import/ooxml/attributes.h"
#include "import/ooxml/fill_reader.h"
#include "import/ooxml/shape_reader.h"

namespace nq {
namespace {

void ApplyShapeStyle(const ooxml::CT_ShapeStyle& style, ooxml::CT_ShapeProperties& properties) {
  // Line properties are created where the shape has none, because ResolveShape gives a line only
  // to a shape with `ln`, and one from the style has to count too.
  InheritLineProperties(properties.ln ? *properties.ln : properties.ln.emplace(), style.line);
  InheritFillProperties(properties.fill, style.fill);
}

/// One axis of a group: its members' coordinates run from `childStart` over `childLength`.
struct GroupAxis {
  int64_t start;
  int64_t length;
  int64_t childStart;
  int64_t childLength;

  int64_t Scale(int64_t value) const {
    // With a length of 200 for a child length of 100, 50 becomes 100. If either length is below 1
    // there is no usable ratio, and the value stays as it is, which also rules out a division by
    // zero.
    const int64_t scaled = length >= 1 && childLength >= 1 ? MulDiv64(value, length, childLength) : value;
    return std::clamp(scaled, kMinCoordinate, kMaxCoordinate);
  }
  // With `start` 500, `childStart` 10 and the lengths 200 and 100, position 30 lies 20 into the
  // group, which scales to 40 and gives 540.
  int64_t Map(int64_t position) const { return Scale(position - childStart) + start; }
};

// Runs once for each group around the member, the innermost first, since a nested group is
// resolved before its members join the outer one. Offsets are mapped, sizes only scaled, and the
// rotation stays.
void MoveMemberOutOfGroup(DrawingFrame& member, const ooxml::CT_GroupTransform2D& group) {
  ooxml::CT_Transform2D* transform = member.Transform();
  if (!transform) return;
  const GroupAxis x{group.off.x, group.ext.cx, group.chOff.x, group.chExt.cx};
  const GroupAxis y{group.off.y, group.ext.cy, group.chOff.y, group.chExt.cy};
  transform->off = {x.Map(transform->off.x), y.Map(transform->off.y)};
  transform->ext = {x.Scale(transform->ext.cx), y.Scale(transform->ext.cy)};
}

}  // namespace

void GraphicReader::ReadPicture(const Element& element, DrawingFrame& frame) {
  ReadPictureIn(Ns::pic, element, frame);
}

void GraphicReader::ReadDrawingPicture(const Element& element, DrawingFrame& frame) {
  ReadPictureIn(Ns::a, element, frame);
}

void GraphicReader::ReadPictureIn(Ns vocabulary, const Element& element, DrawingFrame& frame) {
  frame.picture = std::make_unique<ooxml::CT_Picture>();
  ooxml::CT_Picture& picture = *frame.picture;
  // Pictures and DrawingML shapes have a line only where one is stated, so the node's own setting
  // is switched off.
  frame.node->hasLine = false;
  frame.object->hostKind = HostObjectKind::kPicture;
  for (const Element& child : element.Children()) {
    switch (child.NameIn(vocabulary)) {
      case El::nvPicPr: ReadPictureNonVisual(vocabulary, child, frame); break;
      case El::blipFill: picture.blipFill = ooxml::ReadBlipFillProperties(child); break;
      case El::spPr: picture.spPr = ooxml::ReadShapeProperties(child, context_.theme); break;
      default: break;
    }
  }
  // A top-level picture has mostly taken its id from the frame, and then this changes nothing. For
  // a member it is the first identity it gets.
  frame.ApplyIdentity(picture.cNvPr, context_.names);
  frame.ApplyLocks(picture.picLocks);
  // An ignored name may just have dropped the node, and its image is then not loaded.
  if (picture.blipFill.blip && !frame.node->isDropped) LoadBlip(*picture.blipFill.blip, *frame.object);
}

void GraphicReader::ReadPictureNonVisual(Ns vocabulary, const Element& element, DrawingFrame& frame) {
  if (const auto properties = element.Child(vocabulary, El::cNvPr)) {
    // Only stored here. It is applied once the whole picture has been read.
    frame.picture->cNvPr = ooxml::ReadNonVisualDrawingProps(*properties);
  }
  const auto properties = element.Child(vocabulary, El::cNvPicPr);
  if (!properties) return;
  frame.picture->picLocks = ooxml::ReadLocks(*properties, El::picLocks, ooxml::kPictureLocks);
  if (const auto extensions = properties->Child(Ns::a, El::extLst)) {
    ReadExtensionList(*extensions, ControlCarrier::kPicture, *frame.object, context_);
  }
}

void GraphicReader::LoadBlip(const ooxml::CT_Blip& blip, CFObj& object) {
  ObjectLoader& loader = context_.loader;
  // The embedded image is tried first, and the link only if that cannot be resolved. Without
  // either, the object keeps no image, and EndPicture leaves it out.
  if (loader.ResolveImageRelationship(object, context_.relationships, blip.embed, ImageTargets::kInternal) ||
      loader.ResolveImageRelationship(object, context_.relationships, blip.link, ImageTargets::kExternal)) {
    loader.LoadObjectPicture(object);
  }
}

void GraphicReader::ReadShape(const Element& element, DrawingFrame& frame) {
  frame.shape = std::make_unique<ooxml::CT_WordprocessingShape>();
  ooxml::Update(frame.shape->normalEastAsianFlow, ooxml::FlagAttribute(element, At::normalEastAsianFlow));
  for (const Element& child : element.Children()) {
    // The extension list belongs to DrawingML's main namespace, not to that of the shape, so
    // ExtensionName would not know it.
    ReadShapeChild(child, child.Is(Ns::a, El::extLst) ? El::extLst : ExtensionName(child, Ns::wps), frame);
  }
  ResolveShape(frame);
}

// DrawingML's own shapes and connectors nest their non-visual properties, and keep their text in DrawingML.
void GraphicReader::ReadDrawingShape(const Element& element, DrawingFrame& frame) {
  frame.shape = std::make_unique<ooxml::CT_WordprocessingShape>();
  for (const Element& child : element.Children()) {
    switch (const El name = child.NameIn(Ns::a)) {
      case El::nvSpPr:
      // Shapes and connectors wrap their properties in different elements, but what lies within
      // goes through ReadShapeChild, like the direct children of a `wsp`.
      case El::nvCxnSpPr:
        for (const Element& property : child.Children())
          ReadShapeChild(property, property.NameIn(Ns::a), frame);
        break;
      case El::txSp:
        // The body sits one level deeper, inside `txSp`.
        if (const auto body = child.Child(Ns::a, El::txBody)) ReadShapeText(*body, frame);
        break;
      default: ReadShapeChild(child, name, frame); break;
    }
  }
  ResolveShape(frame);
}

void GraphicReader::ReadShapeText(const Element& body, DrawingFrame& frame) {
  if (const auto properties = body.Child(Ns::a, El::bodyPr)) {
    frame.shape->bodyPr = ooxml::ReadBodyProperties(*properties);
  }
  CFIShape& node = *frame.node;
  node.textBoxPart = WriteShapeTextAsStory(body, context_.theme);
  // The body is rewritten as a story, so the node ends up with the same kind of text as from a
  // `txbx` element. If nothing was written, the node's text is not touched.
  if (node.textBoxPart) node.textBoxXml = node.textBoxPart->Root();
}

/// `name` is that of the child in the shape's vocabulary.
void GraphicReader::ReadShapeChild(const Element& child, El name, DrawingFrame& frame) {
  ooxml::CT_WordprocessingShape& shape = *frame.shape;
  switch (name) {
    case El::cNvPr: shape.cNvPr = ooxml::ReadNonVisualDrawingProps(child); break;
    case El::cNvSpPr:
      shape.cNvSpPr = {ooxml::ReadLocks(child, El::spLocks, ooxml::kShapeLocks),
                       ooxml::FlagAttribute(child, At::txBox).value_or(false)};
      break;
    // The first name is the one in Word's shapes, the second that in DrawingML's own connectors.
    case El::cNvCnPr:
    case El::cNvCxnSpPr:
      shape.cNvCnPr.emplace().cxnSpLocks = ooxml::ReadLocks(child, El::cxnSpLocks, ooxml::kConnectorLocks);
      break;
    case El::spPr: shape.spPr = ooxml::ReadShapeProperties(child, context_.theme); break;
    // The style adds to the properties already read. It relies on the order of the schema, where
    // `style` follows `spPr`: reading `spPr` replaces them as a whole and would discard what was
    // inherited.
    case El::style: ApplyShapeStyle(ooxml::ReadShapeStyle(child, context_.theme), shape.spPr); break;
    case El::txbx:
    case El::textbox: frame.node->textBoxXml = FindTextBoxContent(child); break;
    case El::bodyPr: shape.bodyPr = ooxml::ReadBodyProperties(child); break;
    case El::extLst:
      // Only a top-level drawing can carry a control. For a member of a group or canvas the list
      // is passed over.
      if (!frame.node->isMember) ReadExtensionList(child, ControlCarrier::kDrawing, *frame.object, context_);
      break;
    default: break;
  }
}

// Needs the complete model, because fill and line may come from the shape's properties or from its
// style.
void GraphicReader::ResolveShape(DrawingFrame& frame) {
  ooxml::CT_WordprocessingShape& shape = *frame.shape;
  CFIShape& node = *frame.node;
  const Color defaultColor = context_.theme.DefaultTextColor();
  ApplyFillToShape(shape.spPr.fill, defaultColor, node);
  // Cleared before the line is applied, so that a shape without line properties ends up without a
  // line.
  node.hasLine = false;
  if (shape.spPr.ln) ApplyLineToShape(*shape.spPr.ln, defaultColor, node);
  // Takes effect for members, and for a top-level shape whose frame gave no id.
  if (shape.cNvPr) frame.ApplyIdentity(*shape.cNvPr, context_.names);
  if (shape.cNvSpPr) frame.ApplyLocks(shape.cNvSpPr->spLocks);
  const ooxml::CT_TextBodyProperties& body = shape.bodyPr;
  node.insets = {ToTwips(body.lIns), ToTwips(body.tIns), ToTwips(body.rIns), ToTwips(body.bIns)};
  node.fitsText = body.autofit == El::spAutoFit;

  if (shape.cNvSpPr && shape.cNvSpPr->txBox) {
    // From here on the frame counts as a text frame: it is anchored as a node, and no object is
    // placed for it.
    frame.object->hostKind = HostObjectKind::kTextFrame;
    node.vmlShapeType = VmlShapeType::kTextBox;
  }
}

void GraphicReader::ReadGroup(const Element& element, DrawingFrame& frame) {
  ooxml::CT_WordprocessingGroup& group = *(frame.group = std::make_unique<ooxml::CT_WordprocessingGroup>());
  for (const Element& child : element.Children()) {
    // Groups inside a group are called `grpSp`, and only the outermost one is a `wgp`. A child
    // that is no member is tried as a property.
    if (!ReadMember(child, El::grpSp, frame)) ReadGroupProperty(child, ExtensionName(child, Ns::wpg), group);
  }
  ResolveGroup(frame);
}

// A locked canvas is such a group too, and DrawingML's own groups nest their non-visual properties.
void GraphicReader::ReadDrawingGroup(const Element& element, DrawingFrame& frame) {
  ooxml::CT_WordprocessingGroup& group = *(frame.group = std::make_unique<ooxml::CT_WordprocessingGroup>());
  for (const Element& child : element.Children()) {
    // A member is complete after this call, even if it was dropped, and must not be read as a
    // property too.
    if (ReadDrawingMember(child, frame)) continue;
    if (child.Is(Ns::a, El::nvGrpSpPr)) {
      for (const Element& property : child.Children())
        ReadGroupProperty(property, property.NameIn(Ns::a), group);
    } else {
      ReadGroupProperty(child, child.NameIn(Ns::a), group);
    }
  }
  ResolveGroup(frame);
}

void GraphicReader::ResolveGroup(DrawingFrame& frame) {
  const ooxml::CT_WordprocessingGroup& group = *frame.group;
  CFIShape& node = *frame.node;
  node.isGroup = true;
  node.hasLine = false;
  if (group.cNvPr) frame.ApplyIdentity(*group.cNvPr, context_.names);
  frame.ApplyLocks(group.grpSpLocks);
  // Dropped members never enter the list, so a group in which each member has an ignored name goes
  // as well.
  if (frame.members.empty()) node.isDropped = true;

  // Without a transform the members stay in the coordinates in which they were read.
  if (const auto& box = group.grpSpPr.xfrm) {
    // Uses the outer offset and extent rather than the child ones, because that is the space into
    // which the members are moved next.
    node.childRect =
        ShapeRect::At(ToTwips(box->off.x), ToTwips(box->off.y), ToTwips(box->ext.cx), ToTwips(box->ext.cy));
    // The list also holds the members of nested groups, which by now are in this group's inner
    // coordinates.
    for (DrawingFrame& member : frame.members) MoveMemberOutOfGroup(member, *box);
  }
}

/// `name` is that of the child in the group's vocabulary.
void GraphicReader::ReadGroupProperty(const Element& child, El name, ooxml::CT_WordprocessingGroup& group) {
  switch (name) {
    case El::cNvPr: group.cNvPr = ooxml::ReadNonVisualDrawingProps(child); break;
    case El::cNvGrpSpPr:
      group.grpSpLocks = ooxml::ReadLocks(child, El::grpSpLocks, ooxml::kGroupLocks);
      break;
    case El::grpSpPr: group.grpSpPr = ooxml::ReadGroupShapeProperties(child, context_.theme); break;
    default: break;
  }
}

void GraphicReader::ReadCanvas(const Element& element, DrawingFrame& frame) {
  frame.canvas = std::make_unique<ooxml::CT_WordprocessingCanvas>();
  for (const Element& child : element.Children()) {
    // Unlike in a group, a group that stands directly in a canvas is a `wgp`.
    if (!ReadMember(child, El::wgp, frame)) ReadCanvasProperty(child, frame);
  }

  ooxml::CT_WordprocessingCanvas& canvas = *frame.canvas;
  CFIShape& node = *frame.node;
  // A canvas is bare unless `bg` or `whole` says otherwise, so both are cleared before those are
  // applied.
  node.hasFill = node.hasLine = false;
  const Color defaultColor = context_.theme.DefaultTextColor();
  if (canvas.bg) ApplyFillToShape(*canvas.bg, defaultColor, node);
  if (canvas.whole && canvas.whole->ln) ApplyLineToShape(*canvas.whole->ln, defaultColor, node);
}

void GraphicReader::ReadCanvasProperty(const Element& child, DrawingFrame& frame) {
  ooxml::CT_WordprocessingCanvas& canvas = *frame.canvas;
  switch (child.Is(Ns::a, El::extLst) ? El::extLst : ExtensionName(child, Ns::wpc)) {
    case El::bg:
      // Made before the loop, since each child writes its part of the fill into it. An empty `bg`
      // still counts as a stated fill.
      canvas.bg.emplace();
      for (const Element& fill : child.Children())
        ooxml::ReadFillProperties(fill, context_.theme, *canvas.bg);
      break;
    case El::whole:
      // A second `whole` would replace the first, and one without `ln` leaves the canvas without a
      // line.
      canvas.whole.emplace();
      if (const auto line = child.Child(Ns::a, El::ln)) {
        canvas.whole->ln = ooxml::ReadLineProperties(*line, context_.theme);
      }
      break;
    case El::extLst: ReadExtensionList(child, ControlCarrier::kDrawing, *frame.object, context_); break;
    default: break;
  }
}

// True means that the element was a member and has been dealt with, not that the container has
// gained one.
bool GraphicReader::ReadMember(const Element& element, El groupName, DrawingFrame& container) {
  if (ExtensionName(element, Ns::wps) == El::wsp)
    return AddMember(&GraphicReader::ReadShape, element, container);
  if (ExtensionName(element, Ns::pic) == El::pic)
    return AddMember(&GraphicReader::ReadPicture, element, container);
  if (ExtensionName(element, Ns::wpg) == groupName)
    return AddMember(&GraphicReader::ReadGroup, element, container);
  return false;
}

bool GraphicReader::ReadDrawingMember(const Element& element, DrawingFrame& container) {
  // The counterpart of ReadMember for DrawingML's own elements, where connectors are read as
  // shapes.
  switch (element.NameIn(Ns::a)) {
    case El::sp:
    case El::cxnSp: return AddMember(&GraphicReader::ReadDrawingShape, element, container);
    case El::pic: return AddMember(&GraphicReader::ReadDrawingPicture, element, container);
    case El::grpSp: return AddMember(&GraphicReader::ReadDrawingGroup, element, container);
    default: return false;
  }
}

bool GraphicReader::AddMember(Read read, const Element& element, DrawingFrame& container) {
  // The node is made from that of the container before the reader runs, because ReadShapeChild
  // already asks whether it belongs to a member.
  DrawingFrame member{MakeMemberShape(*container.node)};
  (this->*read)(element, member);
  // With a dropped group all its members go too, as they are only in the frame that is discarded
  // here.
  if (member.node->isDropped) return true;
  if (member.group) {
    // The members of a nested group move up into the container and the group's own frame is given
    // up. So `members` never holds a group, and DrawingFrame::Transform only has to know pictures
    // and shapes.
    std::move(member.members.begin(), member.members.end(), std::back_inserter(container.members));
  } else {
    container.members.push_back(std::move(member));
  }
  return true;
}

}  // namespace nq

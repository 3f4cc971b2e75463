/*
 * Turns the frame around a DrawingML object, in the line or anchored, into settings of the frame's
 * node and object. The two public functions set what is particular to their kind and then share
 * ApplyFrameProperties for bounds, identity and locks. They have to run before the graphic inside
 * is read: its readers call ApplyIdentity and ApplyLocks again for the content, and the id and
 * name of the outer frame are meant to win.
 */
#include "import/drawing/drawing_frame.h"

#include "hostdoc/format/generated_names.h"

namespace nq {
namespace {

HorizontalRelation RelationOf(ooxml::RelFromH from) {
  using enum ooxml::RelFromH;
  switch (from) {
    case margin: return HorizontalRelation::kMargin;
    case page: return HorizontalRelation::kPage;
    case character: return HorizontalRelation::kCharacter;
    case leftMargin: return HorizontalRelation::kLeftMargin;
    case rightMargin: return HorizontalRelation::kRightMargin;
    case outsideMargin: return HorizontalRelation::kOutsideMargin;
    case insideMargin: return HorizontalRelation::kInsideMargin;
    // Values without a case of their own, `column` among them, are measured from the column.
    default: return HorizontalRelation::kColumn;
  }
}

VerticalRelation RelationOf(ooxml::RelFromV from) {
  using enum ooxml::RelFromV;
  switch (from) {
    case margin: return VerticalRelation::kMargin;
    case page: return VerticalRelation::kPage;
    case line: return VerticalRelation::kLine;
    case topMargin: return VerticalRelation::kTopMargin;
    case bottomMargin: return VerticalRelation::kBottomMargin;
    case insideMargin: return VerticalRelation::kInsideMargin;
    case outsideMargin: return VerticalRelation::kOutsideMargin;
    default: return VerticalRelation::kParagraph;
  }
}

/// `start` and `end` are the two values in which the horizontal and the vertical list differ.
template <typename Align>
ShapeAlignment AlignmentOf(Align align, Align start, Align end) {
  // For the vertical list, `top` becomes kStart and `bottom` kEnd. What matches none of the four
  // tests, such as `center`, is centred.
  if (align == start) return ShapeAlignment::kStart;
  if (align == end) return ShapeAlignment::kEnd;
  if (align == Align::inside) return ShapeAlignment::kInside;
  return align == Align::outside ? ShapeAlignment::kOutside : ShapeAlignment::kCenter;
}

/// An offset wins over an alignment.
template <typename RelFrom, typename Align, typename Relation>
void ApplyPosition(const ooxml::CT_Position<RelFrom, Align>& position, Align start, Align end,
                   AxisPosition<Relation>& axis) {
  // A relation or alignment that the file leaves out keeps the value that the axis already has.
  // The percentage is overwritten in either case.
  if (position.relativeFrom) axis.relativeFrom = RelationOf(*position.relativeFrom);
  if (position.align) axis.align = AlignmentOf(*position.align, start, end);
  // This has to come after the alignment, or a position that states both would lose its offset.
  if (position.offset) axis.align = ShapeAlignment::kOffset;
  axis.percent = position.percent;
}

template <typename RelFrom>
RelativeSize RelativeSizeOf(const ooxml::CT_SizeRel<RelFrom>& size, RelFrom startMargin, RelFrom endMargin) {
  // The horizontal and the vertical list share four names. The margins at the start and the end
  // are called left and right in one and top and bottom in the other, so the caller passes them
  // in.
  const std::pair<RelFrom, SizeRelation> relations[] = {
      {RelFrom::margin, SizeRelation::kMargin},
      {RelFrom::page, SizeRelation::kPage},
      {startMargin, SizeRelation::kStartMargin},
      {endMargin, SizeRelation::kEndMargin},
      {RelFrom::insideMargin, SizeRelation::kInsideMargin},
      {RelFrom::outsideMargin, SizeRelation::kOutsideMargin},
  };
  for (const auto& [from, relation] : relations) {
    if (size.relativeFrom == from) return {relation, size.percent};
  }
  // Without a known relation the percentage has nothing to refer to and is not taken over.
  return {};
}

WrapMode WrapModeOf(El wrap) {
  switch (wrap) {
    case El::wrapTopAndBottom: return WrapMode::kTopAndBottom;
    case El::wrapSquare: return WrapMode::kSquare;
    case El::wrapTight: return WrapMode::kTight;
    case El::wrapThrough: return WrapMode::kThrough;
    default: return WrapMode::kNone;
  }
}

void ApplyFrameProperties(const ooxml::CT_Inline& source, ooxml::CT_Point2D offset, DrawingFrame& frame,
                          CStringPool& names) {
  frame.SetBounds(offset, source.extent);
  frame.ApplyIdentity(source.docPr, names);
  frame.ApplyLocks(source.graphicFrameLocks);
}

}  // namespace

// The pointer leads into the model that the frame owns, so a change made through it, as when a
// member is moved out of its group, changes the model itself.
ooxml::CT_Transform2D* DrawingFrame::Transform() {
  ooxml::CT_ShapeProperties* properties = picture ? &picture->spPr : shape ? &shape->spPr : nullptr;
  return properties && properties->xfrm ? &*properties->xfrm : nullptr;
}

void DrawingFrame::SetBounds(ooxml::CT_Point2D offset, ooxml::CT_PositiveSize2D extent) {
  // An extent of 914400 EMU, one inch, gives 1440 twips. Values beyond 32 bits are held at the
  // limit by ToTwips.
  object->width = ToTwips(extent.cx);
  object->height = ToTwips(extent.cy);
  node->rect = ShapeRect::At(ToTwips(offset.x), ToTwips(offset.y), object->width, object->height);
}

void DrawingFrame::ApplyIdentity(const ooxml::CT_NonVisualDrawingProps& properties, CStringPool& names) {
  // Zero stands for no id. After a call that brought id 0, the next one replaces the name and the
  // link as well.
  if (object->drawingId != 0) return;
  object->drawingId = properties.id;
  if (IsIgnoredId(properties.name)) {
    // The id stays set, but name and link are not taken. Callers test `isDropped` before they read
    // or emit further content.
    node->isDropped = true;
    return;
  }
  node->nameId = object->nameId = names.Add(StripGeneratedId(properties.name));
  hyperlinkId = properties.hyperlinkId;
}

void DrawingFrame::ApplyLocks(const std::optional<ooxml::Locking>& locks) {
  if (!locks) return;
  // Locks only add up: what the frame forbids, the content cannot allow again, and the other way
  // round.
  object->noMove |= locks->noMove;
  object->noResize |= locks->noResize;
}

void ApplyInlineToShape(const ooxml::CT_Inline& source, DrawingFrame& frame, CStringPool& names) {
  frame.node->isInline = true;
  frame.node->isInTable = false;
  // An object in the line has no offset, so its rectangle starts at 0, 0.
  ApplyFrameProperties(source, {}, frame, names);
}

void ApplyAnchorToShape(const ooxml::CT_Anchor& anchor, DrawingFrame& frame, CStringPool& names) {
  using namespace ooxml;
  CFIShape& node = *frame.node;
  node.distances = {ToTwips(anchor.distL), ToTwips(anchor.distT), ToTwips(anchor.distR),
                    ToTwips(anchor.distB)};
  node.zOrder = anchor.relativeHeight;
  node.isBehindText = anchor.behindDoc;
  node.layoutInCell = anchor.layoutInCell;
  // Without a wrap element the node keeps the mode it was made with.
  if (anchor.wrap) node.wrapMode = WrapModeOf(*anchor.wrap);
  node.relativeWidth = RelativeSizeOf(anchor.sizeRelH, SizeRelFromH::leftMargin, SizeRelFromH::rightMargin);
  node.relativeHeight = RelativeSizeOf(anchor.sizeRelV, SizeRelFromV::topMargin, SizeRelFromV::bottomMargin);

  CT_Point2D offset = anchor.simplePosition;
  // The simple position is measured from the corner of the page, and the relations and alignments
  // of the two axes are then not looked at.
  if (anchor.simplePos) {
    node.horizontal.relativeFrom = HorizontalRelation::kPage;
    node.vertical.relativeFrom = VerticalRelation::kPage;
  } else {
    // An axis that is aligned has no offset and counts as 0 here. Its alignment is kept by
    // ApplyPosition.
    offset = {anchor.positionH.offset.value_or(0), anchor.positionV.offset.value_or(0)};
    ApplyPosition(anchor.positionH, AlignH::left, AlignH::right, node.horizontal);
    ApplyPosition(anchor.positionV, AlignV::top, AlignV::bottom, node.vertical);
  }
  // Comes after both branches, as either can change the vertical relation.
  SetVerticalRelativeFrom(node, node.vertical.relativeFrom);
  ApplyFrameProperties(anchor, offset, frame, names);
}

}  // namespace nq

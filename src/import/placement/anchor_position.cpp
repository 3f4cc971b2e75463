/*
 * Converts a shape's place, given against the page, a margin, the column, a character or a cell,
 * into offsets from its paragraph. Each axis is handled on its own: the relation selects a span,
 * the candidates for the possible alignments are computed from it, and Pick takes the one that the
 * shape asks for. ComputeAnchorPosition then moves the pieces by the difference. Shapes placed
 * vertically against the page also go through StackingOffset, which remembers the highest one so
 * far, so the order of the calls affects the result.
 */
#include "import/placement/anchor_position.h"

#include <algorithm>
#include <optional>

namespace nq {
namespace {

/// A shape along one axis. A group is aligned by what its members cover, which may begin `lead` before it
/// does.
struct ShapeExtent {
  // The given position, which is the near edge of the shape's own rectangle.
  int64_t start = 0;
  // What the members cover, not the size of the shape's own rectangle.
  int64_t size = 0;
  // With a rectangle that starts at 100 and members that start at 60, this is 40. Adding it to the
  // wanted edge of the members gives the place of the rectangle.
  int64_t lead = 0;
};

/// A shape's position for each way in which it may be aligned.
struct PositionChoices {
  int64_t offset;
  int64_t start;
  int64_t center;
  int64_t end;
  int64_t percent;

  int64_t Pick(std::optional<ShapeAlignment> align) const {
    // A shape without an alignment is one that is positioned by percentage.
    if (!align) return percent;
    switch (*align) {
      case ShapeAlignment::kOffset: return offset;
      case ShapeAlignment::kStart:
      // Which side of the sheet the page will be on does not enter here: inside counts as start,
      // and outside falls to the end.
      case ShapeAlignment::kInside: return start;
      case ShapeAlignment::kCenter: return center;
      default: return end;
    }
  }
};

/// A position in per cent stands instead of the offset: the offset that a VML shape gives beside it is only
/// where the share came to when the file was saved.
PositionChoices ChoicesWithin(LayoutSpan span, ShapeExtent shape, std::optional<int32_t> percent) {
  // In a span from 0 to 9000, a shape of size 3000 is centred at 3000 and ends flush at 6000. With
  // a lead of 200 the rectangle goes to 3200 and 6200, so that the members land on those places.
  const int64_t origin = span.start + shape.start;
  return {.offset = origin + shape.lead,
          .start = origin,
          .center = span.start + (span.length - shape.size) / 2 + shape.lead,
          .end = span.End() - shape.size + shape.lead,
          .percent = span.start + span.Share(percent) + shape.lead};
}

PositionChoices LeftMarginChoices(const PageGeometry& page, ShapeExtent shape,
                                  std::optional<int32_t> percent) {
  PositionChoices choices = ChoicesWithin({-page.margins.left, page.margins.left}, shape, percent);
  // The margin lies left of zero. With a margin of 1440 and a size of 400 this is -920, so the
  // shape covers -920 to -520 around the margin's middle at -720.
  choices.center = shape.start - (shape.size + page.margins.left) / 2;
  choices.end = shape.start - shape.size;
  return choices;
}

PositionChoices RightMarginChoices(const PageGeometry& page, ShapeExtent shape,
                                   std::optional<int32_t> percent) {
  PositionChoices choices = ChoicesWithin({page.textWidth, page.margins.right}, shape, percent);
  // Takes the lead out again and puts the shape's own start in, as the left margin does for the
  // same two choices.
  choices.center += shape.start - shape.lead;
  choices.end += shape.start - shape.lead;
  return choices;
}

/// Only the place of a paragraph's first character is known without laying the text out.
PositionChoices CharacterChoices(const AnchorArea& area, ShapeExtent shape) {
  const int64_t indent = area.leftIndent + shape.lead;
  // Further into the paragraph the character's place is unknown, and every choice falls back to
  // the indent.
  if (!area.atParagraphStart) return {indent, indent, indent, indent, indent};
  // With an indent of 720 and a size of 400, centring gives 520 and end alignment 320.
  return {indent + shape.start, indent, indent - shape.size / 2, indent - shape.size, indent};
}

PositionChoices ColumnChoices(const AnchorArea& area, const PageGeometry& page, ShapeExtent shape,
                              std::optional<int32_t> percent) {
  const int64_t indent = area.leftIndent + shape.lead;
  const LayoutSpan column{0, page.columnWidth};
  // An offset counts from the edge of the column, while an aligned shape respects the paragraph's
  // indents. Columns of differing width have no length to take a share of, so a percentage then
  // gives the indent.
  return {.offset = shape.start,
          .start = indent,
          .center = (page.textWidth - 2 * area.rightIndent - shape.size) / 2 + shape.lead,
          .end = page.textWidth - area.rightIndent - shape.size + shape.lead,
          .percent = column.length != 0 ? column.Share(percent) + shape.lead : indent};
}

PositionChoices BodyChoices(const CFIShape& node, const AnchorArea& area, const PageGeometry& page,
                            ShapeExtent shape) {
  using enum HorizontalRelation;
  const std::optional<int32_t> percent = node.horizontal.percent;
  switch (node.horizontal.relativeFrom) {
    case kMargin: return ChoicesWithin({0, page.textWidth}, shape, percent);
    // Zero is the left margin's edge, so the page begins at minus that margin.
    case kPage: return ChoicesWithin({-page.margins.left, page.width}, shape, percent);
    case kCharacter: return CharacterChoices(area, shape);
    case kLeftMargin:
    case kInsideMargin: return LeftMarginChoices(page, shape, percent);
    case kRightMargin:
    case kOutsideMargin: return RightMarginChoices(page, shape, percent);
    default: return ColumnChoices(area, page, shape, percent);
  }
}

PositionChoices CellChoices(const AnchorArea& area, ShapeExtent shape, std::optional<int32_t> percent) {
  PositionChoices choices = ChoicesWithin({0, area.text.length}, shape, percent);
  // Offsets are already measured from the cell, so no lead is added.
  choices.offset = shape.start;
  choices.start = shape.lead;
  return choices;
}

/// The host can keep a single object aligned in its column, and in nothing else.
Flags<HostObjectFlag> HostAlignmentOf(const CFIShape& node) {
  const std::optional<ShapeAlignment> align = node.horizontal.align;
  if (node.isGroup || node.horizontal.relativeFrom != HorizontalRelation::kColumn || !align) return {};
  switch (*align) {
    case ShapeAlignment::kOffset: return {};
    case ShapeAlignment::kStart:
    case ShapeAlignment::kInside: return HostObjectFlag::kAlignLeft;
    case ShapeAlignment::kCenter: return HostObjectFlag::kAlignCenter;
    default: return HostObjectFlag::kAlignRight;
  }
}

// True only if the area has a cell; the placing functions read the cell without a further check.
bool IsLaidOutInCell(const CFIShape& node, const AnchorArea& area) {
  return area.cell && node.isInTable && node.layoutInCell;
}

struct HorizontalPlace {
  int64_t x = 0;
  Flags<HostObjectFlag> alignment;
};

HorizontalPlace PlaceHorizontally(const FlatShape& shape, const AnchorArea& area, const PageGeometry& page) {
  const CFIShape& node = *shape.node;
  const ShapeExtent extent{shape.rect.left, shape.bounds.Width(),
                           int64_t{shape.rect.left} - shape.bounds.left};
  if (!IsLaidOutInCell(node, area)) {
    return {BodyChoices(node, area, page, extent).Pick(node.horizontal.align), HostAlignmentOf(node)};
  }
  const int64_t x = CellChoices(area, extent, node.horizontal.percent).Pick(node.horizontal.align);
  // Pulls the shape back from the cell's right side, but never beyond the cell's left edge, which
  // wins when both cannot hold. With a text width of 3000 and an inset of 100, a shape of 1000 at
  // 2500 moves to 2000, and one of 4000 goes to -100.
  const int64_t inCell =
      std::max(std::min(x - extent.lead, area.text.length - extent.size), -area.cell->leftInset) +
      extent.lead;
  // A shape that text does not wrap around may stick out of its cell. One that had to be moved
  // loses its alignment flag and keeps the computed position instead.
  if (shape.wrapMode == WrapMode::kNone || inCell == x) return {x, HostAlignmentOf(node)};
  return {inCell, {}};
}

struct VerticalPlace {
  int64_t y = 0;
  std::optional<int64_t> pageY;  // from the top of the page, for a shape that was placed against it
};

VerticalPlace PlaceVertically(const FlatShape& shape, const AnchorArea& area, const PageGeometry& page) {
  const auto& [relation, align, percent] = shape.node->vertical;
  const int64_t lead = int64_t{shape.rect.top} - shape.bounds.top;
  const int64_t given = shape.rect.top + lead;
  // This is what the host measures too, so the offset is taken as it stands.
  if (relation == VerticalRelation::kParagraph && align == ShapeAlignment::kOffset)
    return {shape.rect.top, {}};

  const bool fromPage = relation == VerticalRelation::kPage;
  if (!fromPage && relation != VerticalRelation::kMargin) return {lead, {}};
  // The top of the cell stands in for the page here. The paragraph begins below the cell's border
  // and margin, so a page position of 300 with an inset of 100 becomes 200.
  if (IsLaidOutInCell(*shape.node, area) && area.cell->startsWithParagraph) {
    return {fromPage ? given - area.cell->topInset : given, {}};
  }
  // With zero margins the same formulas serve for the whole page.
  const Sides<int64_t> margins = fromPage ? Sides<int64_t>() : page.margins;
  // The top at which the shape's lower edge meets the bottom margin: 15840 - 1000 - 1440 = 13400
  // for a shape 1000 high.
  const int64_t spare = page.height - shape.bounds.Height() - margins.bottom;
  const PositionChoices choices{.offset = given + margins.top,
                                .start = lead + margins.top,
                                .center = lead + (spare - margins.top) / 2,
                                .end = lead + spare,
                                .percent = given + margins.top};
  return {lead, choices.Pick(align)};
}

}  // namespace

void AnchorPositioner::ComputeAnchorPosition(FlatShape& shape, const AnchorArea& area,
                                             const PageGeometry& page) {
  shape.anchor = area.paragraphStart;
  const HorizontalPlace horizontal = PlaceHorizontally(shape, area, page);
  VerticalPlace vertical = PlaceVertically(shape, area, page);
  // Must run once for each such shape, in text order, because it updates the stack.
  if (vertical.pageY) vertical.y += StackingOffset(shape.anchor, *vertical.pageY);

  shape.MovePieces(horizontal.x - shape.rect.left, vertical.y - shape.rect.top);
  for (ShapePiece& piece : shape.pieces) piece.alignment = horizontal.alignment;
}

int64_t AnchorPositioner::StackingOffset(uint32_t anchor, int64_t pageY) {
  // Page positions of 2000, 2500, 1800 and 2000 in one paragraph give 0, 500, 0 and 200: a higher
  // shape becomes the new reference, but those already placed are not moved again. Another
  // paragraph starts afresh.
  if (anchor != stackAnchor_ || pageY < stackTop_) {
    stackAnchor_ = anchor;
    stackTop_ = pageY;
  }
  return pageY - stackTop_;
}

}  // namespace nq

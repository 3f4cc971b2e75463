/*
 * Places shapes of headers and footers at real page positions, which is possible because the
 * height of the header and footer text can be measured. PositionShape first scales a shape with a
 * relative size, then aligns it in the span that its relation names, and finally expresses the
 * result from the left margin and the top of the story. Spans that depend on the body or the
 * footer go through HeightOf, which measures a slot on first use and caches the height. On even
 * pages inside and outside change sides.
 */
#include "import/placement/header_layout.h"

#include <algorithm>
#include <utility>

namespace nq {
namespace {

/// Inside and outside as the side that they mean here.
std::optional<ShapeAlignment> ResolveSide(std::optional<ShapeAlignment> align, bool insideIsStart) {
  if (align != ShapeAlignment::kInside && align != ShapeAlignment::kOutside) return align;
  // Outside with the inside at the start compares false with true and gives the end.
  return (align == ShapeAlignment::kInside) == insideIsStart ? ShapeAlignment::kStart : ShapeAlignment::kEnd;
}

template <typename Relation>
int64_t AlignInSpan(LayoutSpan span, const AxisPosition<Relation>& position, bool insideIsStart,
                    int64_t offset, int64_t size) {
  const std::optional<ShapeAlignment> align = ResolveSide(position.align, insideIsStart);
  // No alignment means a position by percentage of the span.
  if (!align) return span.start + span.Share(position.percent);
  switch (*align) {
    case ShapeAlignment::kOffset: return span.start + offset;
    case ShapeAlignment::kCenter: return span.start + (span.length - size) / 2;
    case ShapeAlignment::kEnd: return span.End() - size;
    default: return span.start;
  }
}

int64_t AlignAtCharacter(const CFIShape& node, int64_t offset, int64_t width, const AnchorArea& area,
                         bool mirrored) {
  // The anchor is taken to be the first character of the paragraph, so the first line's indent
  // counts as well.
  const int64_t indent = area.leftIndent + area.firstLineIndent;
  // Right-to-left text starts from the other end: in a span from 0 to 9000 with an indent of 720,
  // at 8280.
  const int64_t start = area.rightToLeft ? area.text.End() - indent : area.text.start + indent;
  switch (node.horizontal.align.value_or(ShapeAlignment::kStart)) {
    case ShapeAlignment::kOffset: return start + offset;
    case ShapeAlignment::kStart: return start;
    case ShapeAlignment::kCenter: return start - width / 2;
    case ShapeAlignment::kEnd: return start - width;
    // Inside and outside are not told apart here: both put the shape after the character on even
    // pages and before it on the others.
    default: return mirrored ? start : start - width;
  }
}

/// The two edges of a rectangle along one axis.
struct RectAxis {
  int32_t ShapeRect::*start;
  int32_t ShapeRect::*end;

  int32_t SizeOf(const ShapeRect& rect) const { return Saturate<int32_t>(int64_t{rect.*end} - rect.*start); }
};

/// Gives the shape this size, unless it is none, and its pieces their share of it.
void ScaleShape(FlatShape& shape, RectAxis axis, int64_t size) {
  const int32_t oldSize = axis.SizeOf(shape.rect);
  const int32_t newSize = Saturate<int32_t>(size);
  // A share that comes to nothing leaves the shape at its old size.
  if (newSize < 1 || newSize == oldSize) return;
  // Copied, with the old size, before anything is scaled: the shape's own rectangle changes first,
  // and the pieces must still be measured against its old state.
  const int64_t origin = shape.rect.*axis.start;
  const auto scale = [&](ShapeRect& rect) {
    const int32_t length = axis.SizeOf(rect);
    // When a shape from 100 to 1100 shrinks to 500, a piece from 300 to 700 starts at 100 + 200 /
    // 2 = 200 and ends at 400.
    const int64_t start =
        origin + ScaleLength(Saturate<int32_t>(rect.*axis.start - origin), newSize, oldSize);
    rect.*axis.start = Saturate<int32_t>(start);
    // A piece as long as the whole shape gets exactly the new size, without a rounding difference.
    rect.*axis.end =
        Saturate<int32_t>(start + (length == oldSize ? newSize : ScaleLength(length, newSize, oldSize)));
  };
  scale(shape.rect);
  for (ShapePiece& piece : shape.pieces) scale(piece.rect);
}

}  // namespace

HeaderFooterLayoutFrame::HeaderFooterLayoutFrame(const HostSectionRecord& section, HeaderSlot header,
                                                 HeaderSlot footer, MeasureSlot measure)
    : page_(PageGeometry::OfHeaderFooter(section)),
      headerTop_(section.headerDistance),
      footerBottom_(page_.height - section.footerDistance),
      header_(header),
      footer_(footer),
      mirrored_(IsEvenSlot(header)),
      measure_(std::move(measure)) {}

void HeaderFooterLayoutFrame::PositionShape(FlatShape& shape, HeaderSlot slot, const AnchorArea& area) {
  const CFIShape& node = *shape.node;
  // Both sizes must be settled before the placing below, since centring and end alignment use the
  // scaled rectangle.
  if (const auto& [relation, percent] = node.relativeWidth; percent) {
    const int64_t reference =
        relation == SizeRelation::kMargin
            ? page_.textWidth
            : SizeReference(relation, page_.width, page_.margins.left, page_.margins.right);
    ScaleShape(shape, {&ShapeRect::left, &ShapeRect::right}, LayoutSpan{0, reference}.Share(percent));
  }
  if (const auto& [relation, percent] = node.relativeHeight; percent) {
    // The height between the margins depends on the text of both slots and may cause them to be
    // measured.
    const int64_t reference =
        relation == SizeRelation::kMargin
            ? VerticalSpan(VerticalRelation::kMargin).length
            : SizeReference(relation, page_.height, page_.margins.top, page_.margins.bottom);
    ScaleShape(shape, {&ShapeRect::top, &ShapeRect::bottom}, LayoutSpan{0, reference}.Share(percent));
  }

  const int64_t x = PlaceHorizontally(shape, area);
  // The footer's text ends at a fixed place, so its top is known only from its height; a header
  // starts at a fixed distance.
  const int64_t storyTop = slot == footer_ ? FooterTop() : headerTop_;
  // An object placed against the text stands here only because it was too tall for the header's text.
  const VerticalRelation relation = node.vertical.relativeFrom;
  const bool isAgainstText = relation == VerticalRelation::kParagraph || relation == VerticalRelation::kLine;
  // The span begins at the top of the story, so subtracting that top below gives back the plain
  // offset.
  const LayoutSpan span =
      isAgainstText ? LayoutSpan{storyTop, page_.height - storyTop} : VerticalSpan(relation);
  const int64_t pageY = AlignInSpan(span, node.vertical, !mirrored_, shape.rect.top, shape.rect.Height());
  // With a footer that starts at 14840, a shape at 14000 on the page gets -840, above the footer's
  // text.
  const int64_t y = pageY - storyTop;
  shape.MovePieces(x - shape.rect.left, y - shape.rect.top);
}

int64_t HeaderFooterLayoutFrame::HeightOf(HeaderSlot slot) {
  // An empty entry means not yet measured, so a height of 0 is also remembered.
  if (!heights_[slot]) heights_[slot] = measure_(slot);
  return *heights_[slot];
}

int64_t HeaderFooterLayoutFrame::FooterTop() { return footerBottom_ - HeightOf(footer_); }

int64_t HeaderFooterLayoutFrame::BodyTop() {
  // A tall header pushes the body down: with a margin of 1440, a header at 720 and text 1000 high,
  // the body starts at 1720.
  return std::max(page_.margins.top, headerTop_ + HeightOf(header_));
}

int64_t HeaderFooterLayoutFrame::BodyBottom() {
  // Likewise a tall footer raises the end of the body above the bottom margin.
  return std::min(page_.height - page_.margins.bottom, FooterTop());
}

int64_t HeaderFooterLayoutFrame::PlaceHorizontally(const FlatShape& shape, const AnchorArea& area) const {
  using enum HorizontalRelation;
  const auto& position = shape.node->horizontal;
  const auto alignIn = [&](LayoutSpan span, bool insideIsStart) {
    return AlignInSpan(span, position, insideIsStart, shape.rect.left, shape.rect.Width());
  };
  const LayoutSpan leftMargin{-page_.margins.left, page_.margins.left};
  const LayoutSpan rightMargin{page_.textWidth, page_.margins.right};
  switch (position.relativeFrom) {
    case kMargin: return alignIn({0, page_.textWidth}, !mirrored_);
    case kPage: return alignIn({-page_.margins.left, page_.width}, !mirrored_);
    // Within a side margin the sense is reversed: inside is the end of the span on odd pages and
    // the start on even ones.
    case kLeftMargin: return alignIn(leftMargin, mirrored_);
    case kRightMargin: return alignIn(rightMargin, mirrored_);
    case kInsideMargin: return alignIn(mirrored_ ? rightMargin : leftMargin, mirrored_);
    case kOutsideMargin: return alignIn(mirrored_ ? leftMargin : rightMargin, mirrored_);
    case kCharacter:
      return AlignAtCharacter(*shape.node, shape.rect.left, shape.rect.Width(), area, mirrored_);
    // The paragraph's text area, which in a table is the inside of the cell.
    default: return alignIn(area.text, !mirrored_);
  }
}

LayoutSpan HeaderFooterLayoutFrame::VerticalSpan(VerticalRelation relation) {
  using enum VerticalRelation;
  // Vertically, inside is the top margin and outside the bottom one, swapped on even pages. Both
  // are replaced by a plain margin before the switch.
  if (relation == kInsideMargin) relation = mirrored_ ? kBottomMargin : kTopMargin;
  if (relation == kOutsideMargin) relation = mirrored_ ? kTopMargin : kBottomMargin;
  switch (relation) {
    case kMargin: return {BodyTop(), BodyBottom() - BodyTop()};
    // Reaches down to the body, so it grows with a tall header.
    case kTopMargin: return {0, BodyTop()};
    case kBottomMargin: return {BodyBottom(), page_.height - BodyBottom()};
    default: return {0, page_.height};
  }
}

int64_t HeaderFooterLayoutFrame::SizeReference(SizeRelation relation, int64_t pageLength, int64_t startMargin,
                                               int64_t endMargin) const {
  switch (relation) {
    case SizeRelation::kStartMargin: return startMargin;
    case SizeRelation::kEndMargin: return endMargin;
    case SizeRelation::kInsideMargin: return mirrored_ ? endMargin : startMargin;
    case SizeRelation::kOutsideMargin: return mirrored_ ? startMargin : endMargin;
    // PositionShape handles the size between the margins itself; if passed here, it would count as
    // the whole page.
    default: return pageLength;
  }
}

}  // namespace nq

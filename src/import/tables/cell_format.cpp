/*
 * Settles which border each side of a cell gets and packs borders, margins, shading and row
 * settings into the host's cell format. ResolveCellBorders handles one side at a time, with
 * BorderSlots telling which members of a border set belong to that side. BuildCellFormat
 * dereferences all four pointers it is given, so none may be null and the border sets behind them
 * must still exist.
 */
#include "import/tables/cell_format.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/reversed.h"

namespace nq {
namespace {

struct BorderSlots {
  BorderSpec BorderSet::*outer;
  BorderSpec BorderSet::*inner;
  bool Sides<bool>::*side;
  TableConditions bands;  // whose stripes end on this side
  TableConditions along;  // whose regions reach from this edge of the table to the opposite one
};

constexpr TableConditions kRowBands{TableCondition::kBand1Horz, TableCondition::kBand2Horz};
constexpr TableConditions kColumnBands{TableCondition::kBand1Vert, TableCondition::kBand2Vert};
constexpr TableConditions kWholeRows =
    kRowBands | TableConditions{TableCondition::kFirstRow, TableCondition::kLastRow};
constexpr TableConditions kWholeColumns =
    kColumnBands | TableConditions{TableCondition::kFirstCol, TableCondition::kLastCol};

constexpr Sides<BorderSlots> kBorderSlots{
    {&BorderSet::left, &BorderSet::bar, &Sides<bool>::left, kColumnBands, kWholeRows},
    {&BorderSet::top, &BorderSet::between, &Sides<bool>::top, kRowBands, kWholeColumns},
    {&BorderSet::right, &BorderSet::bar, &Sides<bool>::right, kColumnBands, kWholeRows},
    {&BorderSet::bottom, &BorderSet::between, &Sides<bool>::bottom, kRowBands, kWholeColumns}};

// A cell border that the style gives for one of the cell's conditions, or null.
const BorderSpec* FindStyleBorder(const TableStyle& style, const CellPlace& place, const BorderSlots& slots) {
  // Goes from the last conditional level to the first, so a later level wins where both give the
  // border.
  for (const TableStyleLevel& level : Reversed(style.conditional)) {
    if (!place.conditions.Has(level.condition)) continue;
    // The inner border is for a side where both the level's region and the table go on. Take the
    // second cell of the first row: kFirstRow is among the whole rows, so the left side uses
    // `bar`. It is neither a row band nor a whole column, so the bottom side uses `bottom`.
    const bool insideRegion = slots.along.Has(level.condition) ||
                              (slots.bands.Has(level.condition) && place.insideBand.*slots.side);
    const BorderSpec& border =
        level.cell.borders.*(insideRegion && place.insideTable.*slots.side ? slots.inner : slots.outer);
    if (border.style) return &border;
  }
  // Of the whole-table level only the outer slot counts here, even on a side with a neighbour.
  const BorderSpec& border = style.whole.cell.borders.*slots.outer;
  return border.style ? &border : nullptr;
}

int16_t CellBorderWidth(const BorderSpec* border) { return Saturate<int16_t>(BorderWidthToTwips(*border)); }

Color CellBorderColor(const BorderSpec* border, int16_t width, const Theme& theme) {
  if (width == 0) return Color::kAutoText;
  // A theme colour that resolves wins over the border's own colour.
  const Color color = theme.ResolveThemeColor(border->themeColor).value_or(border->color);
  return color == Color::kUnset ? Color::kAutoText : color;
}

// Word measures a left or right margin from the cell's edge, the host from the inside of its border.
int16_t InnerMargin(std::optional<int32_t> margin, int16_t borderWidth = 0) {
  const int64_t fromEdge = margin.value_or(0);
  // A margin of 108 with a border of 15 gives 93, and a margin of 10 with the same border gives 0.
  // Without a border a negative margin is kept.
  return Saturate<int16_t>(borderWidth == 0 ? fromEdge : std::max<int64_t>(fromEdge - borderWidth, 0));
}

HostCellAlignment ToHostCellAlignment(std::optional<VerticalJc> alignment) {
  if (alignment == VerticalJc::bottom) return HostCellAlignment::kBottom;
  return alignment == VerticalJc::center ? HostCellAlignment::kCenter : HostCellAlignment::kTop;
}

}  // namespace

Sides<const BorderSpec*> ResolveCellBorders(const BorderSet& own, const TableStyle& style,
                                            const BorderSet& table, const CellPlace& place) {
  const auto resolve = [&](const BorderSlots& slots) {
    if ((own.*slots.outer).style) return &(own.*slots.outer);
    if (const BorderSpec* border = FindStyleBorder(style, place, slots)) return border;
    // The last resort is returned even if it has no style, so the result is never null. The
    // pointers lead into the first three arguments.
    return &(table.*(place.insideTable.*slots.side ? slots.inner : slots.outer));
  };
  return {resolve(kBorderSlots.left), resolve(kBorderSlots.top), resolve(kBorderSlots.right),
          resolve(kBorderSlots.bottom)};
}

HostCellFormat BuildCellFormat(const CellProperties& cell, const Sides<const BorderSpec*>& borders,
                               const RowProperties& row, const Theme& theme) {
  HostCellFormat format;
  const Sides<int16_t> widths{CellBorderWidth(borders.left), CellBorderWidth(borders.top),
                              CellBorderWidth(borders.right), CellBorderWidth(borders.bottom)};
  format.borderWidths = widths;
  format.borderColors = {CellBorderColor(borders.left, widths.left, theme),
                         CellBorderColor(borders.top, widths.top, theme),
                         CellBorderColor(borders.right, widths.right, theme),
                         CellBorderColor(borders.bottom, widths.bottom, theme)};
  format.margins = {InnerMargin(cell.margins.left, widths.left), InnerMargin(cell.margins.top),
                    InnerMargin(cell.margins.right, widths.right), InnerMargin(cell.margins.bottom)};
  if (cell.shading) format.background = ResolveShadingColor(*cell.shading, Color::kAutoBackground, theme);
  format.verticalAlignment = ToHostCellAlignment(cell.alignment);
  format.rowFlags.Set(HostRowFlag::kCannotSplit, row.cannotSplit.value_or(false));
  format.rowFlags.Set(HostRowFlag::kHeader, row.isHeader.value_or(false));
  format.rowHeight = Saturate<int16_t>(row.height.value_or(0));
  return format;
}

}  // namespace nq

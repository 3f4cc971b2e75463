#include "import/tables/table_builder.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/error.h"
#include "core/numbers.h"

namespace nq {
namespace {

constexpr Flags<TableLook> kDefaultLook{TableLook::kFirstRow, TableLook::kFirstColumn,
                                        TableLook::kNoColumnBands};
constexpr CellMargins kDefaultCellMargins{108, 0, 108, 0};
// Of a column that the grid lacks and whose cell asks for no width: half a centimetre.
constexpr int32_t kMissingColumnWidth = 283;
// Until a cell ends it reaches past all text, so that every erase finds the tables inside it.
constexpr uint32_t kOpenCellEnd = std::numeric_limits<uint32_t>::max() - 1;

// The conditions of a first or last cell, given those of its row.
TableConditions EdgeColumnConditions(TableConditions row, TableCondition column, TableCondition topCorner,
                                     TableCondition bottomCorner) {
  TableConditions conditions = column;
  conditions.Set(topCorner, row.Has(TableCondition::kFirstRow));
  conditions.Set(bottomCorner, row.Has(TableCondition::kLastRow));
  return conditions;
}

// A share of the table in fiftieths of a per cent gives a width only to within one fiftieth, and Word lays
// shares out to the twip: columns short of a share by less than that are the share, and keep the saved grid.
int64_t Shortfall(const WidthSpec& wish, int32_t base, int64_t present) {
  const int64_t missing = WidthToTwips(wish, base) - present;
  const int64_t precision = (int64_t{base} + kWholeWidth - 1) / kWholeWidth;
  return wish.type == WidthType::pct && missing <= precision ? 0 : missing;
}

}  // namespace

TableBuilder::TableBuilder(const TableSetup& setup, const TableProperties& properties, TableGrid grid)
    : setup_(setup) {
  properties_.look = kDefaultLook;
  properties_.cellMargins = kDefaultCellMargins;
  properties_.Apply(setup.style.whole.table);
  properties_.Apply(properties);
  table_.grid = std::move(grid);
  writtenGridWidth_ = table_.grid.Total();
}

void TableBuilder::StartRow(const TableProperties& exceptions, const RowProperties& properties,
                            size_t cellCount) {
  if (cellCount > kMaxGridColumns) ThrowError(ErrorCode::kFailure);
  table_.rows.emplace_back().cells.reserve(cellCount);
  row_ = OpenRow();
  row_.cellCount = cellCount;
  row_.requests.reserve(cellCount);
  const bool isHeader = properties.isHeader.value_or(setup_.style.whole.row.isHeader.value_or(false));
  isInHeaderRows_ = (IsFirstRow() || isInHeaderRows_) && isHeader;
  row_.conditions = NextRowConditions();
  if (exceptions.look && exceptions.look->Has(TableLook::kNoRowBands)) {
    row_.conditions.Clear({TableCondition::kBand1Horz, TableCondition::kBand2Horz});
    rowBand_.Skip();
  }

  // A row cannot turn the table round or give it another width; a condition of the style can do the latter.
  row_.table = properties_;
  row_.table.Apply(exceptions);
  row_.table.rightToLeft = properties_.rightToLeft;
  row_.table.width = properties_.width;
  row_.properties = setup_.style.whole.row;
  for (const TableStyleLevel& level : setup_.style.conditional) {
    if (!row_.conditions.Has(level.condition)) continue;
    if (level.table.width) row_.table.width = level.table.width;
    row_.properties.Apply(level.row);
  }
  if (exceptions.justification) row_.properties.justification = exceptions.justification;
  row_.properties.Apply(properties);
  CurrentRow().columnsAfter = row_.properties.gridAfter.value_or(0);
  AlignRow();
}

TableConditions TableBuilder::NextRowConditions() {
  const Flags<TableLook> look = *properties_.look;
  TableConditions band;
  if (!look.Has(TableLook::kNoRowBands)) band = rowBand_.Advance(properties_.rowBandSize.value_or(0));
  TableConditions edge;
  // The header rows at the top of a table all take the format of its first row.
  edge.Set(TableCondition::kFirstRow, (IsFirstRow() || isInHeaderRows_) && look.Has(TableLook::kFirstRow));
  edge.Set(TableCondition::kLastRow, IsLastRow() && look.Has(TableLook::kLastRow));
  if (edge.Empty()) return band;
  rowBand_.Skip();
  return edge;
}

void TableBuilder::AlignRow() {
  const TableJc justification =
      row_.properties.justification.value_or(properties_.justification.value_or(TableJc::start));
  const bool rightToLeft = row_.table.rightToLeft.value_or(false);
  const bool atStart = justification == TableJc::left || justification == TableJc::start;
  const int32_t indent = row_.table.indent.value_or(0);

  TableRow& row = CurrentRow();
  if (justification == TableJc::center) {
    row.alignment = RowAlignment::kCenter;
  } else if (atStart == rightToLeft) {
    row.alignment = RowAlignment::kRight;
  } else if (!rightToLeft) {
    row.offset = indent;
  }
  if (rightToLeft) row.rightIndent = std::max(indent, 0);
}

TableConditions TableBuilder::StartCell(const CellProperties& properties, uint32_t position) {
  TableCell& cell = CurrentRow().cells.emplace_back();
  const CellPlace place = NextCellPlace();
  const CellProperties effective = EffectiveProperties(properties, place.conditions);
  const Sides<const BorderSpec*> borders =
      ResolveCellBorders(properties.borders, setup_.style, row_.table.borders, place);

  cell.text = {position + 1, kOpenCellEnd};
  cell.format = BuildCellFormat(effective, borders, row_.properties, setup_.theme);
  cell.merge = effective.merge;
  if (!place.insideTable.top) cell.merge.Clear(CellMerge::kContinuesVertical);
  if (!place.insideTable.left) IndentRow(effective, cell.format.borderWidths.left);
  row_.requests.push_back({effective.gridSpan.value_or(1), effective.width.value_or(WidthSpec())});
  return place.conditions;
}

CellPlace TableBuilder::NextCellPlace() {
  using enum TableCondition;
  const Flags<TableLook> look = *row_.table.look;
  const uint32_t bandSize = properties_.columnBandSize.value_or(0);
  const size_t number = CurrentRow().cells.size();

  CellPlace place;
  place.insideTable = {number > 1, !IsFirstRow(), number < row_.cellCount, !IsLastRow()};
  TableConditions band;
  if (!look.Has(TableLook::kNoColumnBands)) band = row_.columnBand.Advance(bandSize);
  TableConditions edge;
  if (!place.insideTable.left && look.Has(TableLook::kFirstColumn)) {
    edge.Set(EdgeColumnConditions(row_.conditions, kFirstCol, kNwCell, kSwCell));
  }
  if (!place.insideTable.right && look.Has(TableLook::kLastColumn)) {
    edge.Set(EdgeColumnConditions(row_.conditions, kLastCol, kNeCell, kSeCell));
  }
  if (!edge.Empty()) row_.columnBand.Skip();
  place.conditions = row_.conditions | (edge.Empty() ? band : edge);
  place.insideBand = {row_.columnBand.Position() > 1, rowBand_.Position() > 1,
                      row_.columnBand.Position() < bandSize,
                      rowBand_.Position() < properties_.rowBandSize.value_or(0)};
  return place;
}

CellProperties TableBuilder::EffectiveProperties(const CellProperties& own,
                                                 TableConditions conditions) const {
  CellProperties effective;
  effective.margins = row_.table.cellMargins;
  effective.Apply(setup_.style.whole.cell);
  for (const TableStyleLevel& level : setup_.style.conditional) {
    if (conditions.Has(level.condition)) effective.Apply(level.cell);
  }
  // A cell's own margins complete those of its row, not those of the style's cells.
  if (own.margins != CellMargins()) effective.margins = row_.table.cellMargins;
  effective.Apply(own);
  return effective;
}

// In the older layout, the indent of an outermost table is that of the text in its very first cell.
void TableBuilder::IndentRow(const CellProperties& firstCell, int16_t leftBorder) {
  if (setup_.isNested || setup_.indentPlacesBorder) return;
  if (!firstCellMargin_) {
    firstCellMargin_ =
        std::max(firstCell.margins.left.value_or(0), setup_.marginCoversBorder ? leftBorder / 2 : 0);
  }
  if (CurrentRow().alignment == RowAlignment::kLeft) CurrentRow().offset -= *firstCellMargin_;
}

void TableBuilder::LayOutRow() {
  const int32_t ownWidth = WidthToTwips(row_.table.width.value_or(WidthSpec()), setup_.availableWidth);
  const int32_t baseWidth = ownWidth != 0 ? ownWidth : setup_.availableWidth;
  AssignColumns(SkipGridBefore(ownWidth), baseWidth);
  const bool holdsTables =
      std::ranges::any_of(CurrentRow().cells, [](const TableCell& cell) { return !cell.nested.empty(); });
  const std::optional<TableGrid> saved = holdsTables ? std::optional(table_.grid) : std::nullopt;
  FitPreferredWidths(baseWidth, std::max(ownWidth, heldWidth_));
  if (saved && SqueezesNestedTable(*saved)) {
    table_.grid = *saved;
    table_.grid.LayOutAsAsked();
    heldWidth_ = Saturate<int32_t>(table_.grid.Total());
  }
  // A nested table's share is of its cell, which is not laid out yet; it is fitted into the cell later.
  if (!setup_.isNested) table_.grid.Stretch(std::max(ownWidth, heldWidth_));
}

// Word widens a cell, and past its own width the table, where a table in the cell needs the room, and saves
// the grid that it laid out. That grid is kept, and no cell's wish changes it, where fitting the wishes and
// the table's width would squeeze a nested table that it holds.
bool TableBuilder::SqueezesNestedTable(const TableGrid& saved) const {
  const std::vector<int64_t> edges = table_.grid.Edges();
  for (const TableCell& cell : table_.rows.back().cells) {
    const int64_t frame = cell.SideMargins() + cell.SideBorders();
    const int64_t room = saved.Width(cell.firstColumn, cell.endColumn) - frame;
    const int64_t fittedRoom = edges[cell.endColumn] - edges[cell.firstColumn] - frame;
    for (const CTbl& nested : cell.nested) {
      const int64_t width = nested.grid.Edges().back();
      if (width > fittedRoom && width <= room) return true;
    }
  }
  return false;
}

// Returns the row's first column.
uint32_t TableBuilder::SkipGridBefore(int32_t tableWidth) {
  TableGrid& grid = table_.grid;
  const uint32_t before = row_.properties.gridBefore.value_or(0);
  if (before == 0) return 0;
  if (before > grid.Count()) {
    row_.requests.front().span = std::max(static_cast<uint32_t>(grid.Count()), 1u);
    return 0;
  }
  const int32_t wanted =
      WidthToTwips(row_.properties.widthBefore.value_or(WidthSpec()), setup_.availableWidth);
  if (const int64_t missing = wanted - grid.Width(0, before); missing > 0) {
    grid.GrowGrid(before - 1, missing, tableWidth);
  }
  return before;
}

void TableBuilder::AssignColumns(uint32_t column, int32_t baseWidth) {
  TableGrid& grid = table_.grid;
  std::vector<TableCell>& cells = CurrentRow().cells;
  if (cells.size() > kMaxGridColumns) ThrowError(ErrorCode::kFailure);
  for (size_t i = 0; i < cells.size(); ++i) {
    // Within the limit, each of the cells that follow is left a column.
    const auto lastEnd = static_cast<uint32_t>(kMaxGridColumns - (cells.size() - 1 - i));
    cells[i].firstColumn = column = std::min(column, lastEnd - 1);
    cells[i].endColumn = column += std::min(row_.requests[i].span, lastEnd - cells[i].firstColumn);
    if (column <= grid.Count()) continue;

    const auto missing = static_cast<int32_t>(column - grid.Count());
    const int32_t wanted = WidthToTwips(row_.requests[i].width, baseWidth);
    const bool isAllNew = cells[i].firstColumn == grid.Count();
    while (grid.Count() < column)
      grid.AddColumn(isAllNew && wanted > 0 ? wanted / missing : kMissingColumnWidth);
  }
}

void TableBuilder::FitPreferredWidths(int32_t baseWidth, int32_t tableWidth) {
  const std::vector<TableCell>& cells = CurrentRow().cells;
  for (size_t i = 0; i < cells.size(); ++i) {
    size_t last = i;
    if (cells[i].merge.Has(CellMerge::kStartsHorizontal)) {
      while (last + 1 < cells.size() && cells[last + 1].merge.Has(CellMerge::kContinuesHorizontal)) ++last;
    }
    const int64_t present = table_.grid.Width(cells[i].firstColumn, cells[last].endColumn);
    const int64_t missing = std::min(Shortfall(row_.requests[i].width, baseWidth, present),
                                     RoomToGrow(tableWidth) - table_.grid.Total());
    table_.grid.GrowGrid(cells[last].endColumn - 1, std::max<int64_t>(missing, 0), tableWidth);
  }
}

// Word fits a table of no width of its own beside its indent, however wide its cells would like to be, and
// saves the grid that it laid out: a cell's wish never pushes such a table past the margin, or past its grid.
// In the older layout it is the text of the cells that fits, so the table reaches past it by their margins.
// A table of a width of its own keeps it the same way: the cells before take what they ask for, and a cell
// that asks for more than is left gets what is left, rather than all of them giving way in proportion.
int64_t TableBuilder::RoomToGrow(int32_t tableWidth) const {
  if (heldWidth_ != 0) return heldWidth_;
  if (setup_.isNested) return std::numeric_limits<int64_t>::max();
  if (tableWidth > 0) return tableWidth;
  if (tableWidth != 0 || setup_.availableWidth <= 0) return std::numeric_limits<int64_t>::max();
  int64_t room = int64_t{setup_.availableWidth} - row_.table.indent.value_or(0);
  if (!setup_.indentPlacesBorder) {
    room += row_.table.cellMargins.left.value_or(0) + row_.table.cellMargins.right.value_or(0);
  }
  return std::max(room, writtenGridWidth_);
}

}  // namespace nq

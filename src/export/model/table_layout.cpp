/*
 * Builds the tree of a block's tables and prepares it for writing. BuildExportTables reads the
 * cells, nests the tables by their character ranges, cuts the top-level ones at section ends and
 * then lays them out. Layout comes last because it works on groups of touching tables, which the
 * cuts extend: a group shares its grid, borders and margins. The lookups by position are binary
 * searches and rely on the text order that these steps keep.
 */
#include "export/model/table_layout.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/error.h"
#include "core/numbers.h"
#include "export/model/table_merges.h"

namespace nq::exp {
namespace {

// Each level takes three elements, and the filter reads no XML that is nested deeper than 512.
constexpr size_t kMaxTableDepth = 170;

CTable ReadTableCells(const HostTable& host, const HostTextBlock& block) {
  // Must come first, since First() and Last() read the front and back cell.
  if (host.cells.empty()) ThrowError(ErrorCode::kFailure);
  CTable table;
  table.columns = host.columns;
  table.cells.reserve(host.cells.size());
  for (const HostCellRecord& cell : host.cells) table.cells.push_back({cell, block.FormatOf(cell)});
  // Positions count from 1, and a table whose first character lies after its last has no text.
  if (table.First() == 0 || table.First() > table.Last()) ThrowError(ErrorCode::kFailure);
  NormalizeMergeFlags(table);
  return table;
}

std::vector<CTable> NestTables(std::vector<CTable> tables) {
  // When two tables start together the longer comes first, so an outer table is met before those
  // inside it.
  std::stable_sort(tables.begin(), tables.end(), [](const CTable& a, const CTable& b) {
    return a.First() != b.First() ? a.First() < b.First() : a.Last() > b.Last();
  });
  std::vector<CTable> topLevel;
  // The chain of tables that enclose the current one, outermost first.
  std::vector<CTable*> around;
  for (CTable& table : tables) {
    while (!around.empty() && around.back()->Last() < table.First()) around.pop_back();
    // After the tables that ended earlier are gone, the innermost one left must hold this table
    // wholly: 5..20 followed by 10..25 crosses and fails.
    const bool crosses = !around.empty() && around.back()->Last() < table.Last();
    if (crosses || around.size() == kMaxTableDepth) ThrowError(ErrorCode::kFailure);
    std::vector<CTable>& siblings = around.empty() ? topLevel : around.back()->nested;
    // Tables at 5..20 and 21..30 touch. The flags are set before the table is moved into the list.
    if (!siblings.empty() && siblings.back().Last() + 1 == table.First()) {
      siblings.back().isFollowedByTable = table.followsTable = true;
    }
    // Growing the list may move the siblings, but they have already left `around`, so its pointers
    // stay valid.
    around.push_back(&siblings.emplace_back(std::move(table)));
  }
  return topLevel;
}

// A cut before a row must not split a vertical merge or leave a table without text.
bool CanStartTable(const CTable& table, size_t row) {
  const TableRow cells = table.Row(row);
  const uint32_t first = cells.front().first;
  // A row that starts where the next one starts has no characters of its own.
  const bool hasText =
      first <= table.Last() && (row + 1 == table.RowCount() || table.Row(row + 1).front().first != first);
  return hasText && std::none_of(cells.begin(), cells.end(), [](const ExportTableCell& cell) {
           return cell.ContinuesAbove() || cell.isContinuedBelow;
         });
}

/// The rows that become the first of a table of their own.
std::vector<size_t> FindCutRows(const CTable& table, std::span<const uint32_t> sectionEnds) {
  std::vector<size_t> rows;
  // Section ends before the table do not concern it.
  auto end = std::lower_bound(sectionEnds.begin(), sectionEnds.end(), table.First());
  for (size_t row = 1; row < table.RowCount() && end != sectionEnds.end(); ++row) {
    const uint32_t first = table.Row(row).front().first;
    if (first <= *end || !CanStartTable(table, row)) continue;
    rows.push_back(row);
    // One cut serves all section ends before it. With rows at 5, 10, 15 and 20 and ends at 7 and
    // 12, rows 1 and 2 are cut; with ends at 7 and 8, row 1 alone.
    end = std::lower_bound(end, sectionEnds.end(), first);
  }
  return rows;
}

// Leaves the rows before `firstRow` in `table` and returns the others, with the nested tables that
// begin in them.
CTable CutOffRows(CTable& table, size_t firstRow) {
  CTable rest;
  rest.columns = table.columns;
  const auto firstCell = table.cells.begin() + static_cast<ptrdiff_t>(firstRow * table.columns);
  rest.cells.assign(firstCell, table.cells.end());
  table.cells.erase(firstCell, table.cells.end());

  // Relies on nested tables being in text order, and on `rest` having its cells already.
  const auto firstNested =
      std::partition_point(table.nested.begin(), table.nested.end(),
                           [&](const CTable& inner) { return inner.First() < rest.First(); });
  rest.nested.assign(std::make_move_iterator(firstNested), std::make_move_iterator(table.nested.end()));
  table.nested.erase(firstNested, table.nested.end());

  // The rows before the cut keep their start, and with it a table that they touch, which Word joins to them.
  rest.followsTable = true;
  // The last row is now in `rest`, so a table that follows touches that piece.
  rest.isFollowedByTable = std::exchange(table.isFollowedByTable, false);
  return rest;
}

std::vector<CTable> CutAtSectionEnds(std::vector<CTable> tables, std::span<const uint32_t> sectionEnds) {
  // From the back, so that no row is moved twice.
  std::vector<CTable> pieces;
  for (; !tables.empty(); tables.pop_back()) {
    CTable& table = tables.back();
    // The last cut is made first, which keeps the earlier row numbers valid: cuts at 3 and 6 of 8
    // rows take off rows 6 to 7, then 3 to 5. The pieces thus gather backwards and are reversed at
    // the end.
    for (std::vector<size_t> rows = FindCutRows(table, sectionEnds); !rows.empty(); rows.pop_back()) {
      pieces.push_back(CutOffRows(table, rows.back()));
    }
    pieces.push_back(std::move(table));
  }
  std::reverse(pieces.begin(), pieces.end());
  return pieces;
}

// A cell's right edge is taken to be the left of the next, so only the last cell of a row adds its
// own.
void CollectEdges(const CTable& table, std::vector<int64_t>& edges) {
  for (const ExportTableCell& cell : table.cells) edges.push_back(cell.left);
  for (size_t row = 0; row < table.RowCount(); ++row) edges.push_back(table.Row(row).back().Right());
}

void AssignGridSpans(CTable& table) {
  const std::vector<int64_t>& grid = table.grid;
  for (size_t row = 0; row < table.RowCount(); ++row) {
    const TableRow cells = table.Row(row);
    for (size_t column = 0, end = 0; column < cells.size(); column = end) {
      end = EndOfHorizontalMerge(cells, column);
      const size_t left = table.GridIndex(cells[column].left);
      // With a grid of 0, 1000, 2000 and 3000, a cell from 1000 to 3000 runs from index 1 to 3 and
      // spans 2 columns.
      const size_t right = table.GridIndex(end < cells.size() ? cells[end].left : cells.back().Right());
      // A cell without width between its edges keeps its span of 1.
      if (right <= left) continue;
      // Written through the table, as a TableRow is read-only.
      ExportTableCell& cell = table.cells[row * table.columns + column];
      cell.gridSpan = static_cast<uint32_t>(right - left);
      // The first cell of a merge may have only its own share of the width, and Word lays out by w:tcW.
      if (end > column + 1) cell.width = Saturate<int32_t>(grid[right] - grid[left]);
    }
  }
}

// Word processors join tables that touch into one, whose grid and indent are those of one of them. So tables
// that touch share one grid, in which each row keeps its place.
void BuildColumnGrids(std::span<CTable> touching) {
  std::vector<int64_t> grid;
  for (const CTable& table : touching) CollectEdges(table, grid);
  // Sorting brings equal edges together for std::unique and gives GridIndex the order that it
  // needs.
  std::sort(grid.begin(), grid.end());
  grid.erase(std::unique(grid.begin(), grid.end()), grid.end());
  for (CTable& table : touching) {
    table.grid = grid;
    AssignGridSpans(table);
  }
}

// Tables that touch are written as one, so their borders are those of the one table: its first cell gives the
// outer left and top and the insides, its last the outer right and bottom, and each cell states what differs.
void ComputeTableBorders(std::span<CTable> touching) {
  const auto isWritten = [](const ExportTableCell& cell) { return !cell.ContinuesLeft(); };
  const CTable& head = touching.front();
  const std::vector<ExportTableCell>& lastCells = touching.back().cells;
  const Sides<CellBorder> first = head.cells.front().Borders();
  // Relies on sound merge flags: the first cell of a row continues nothing to its left, so a
  // written cell is found.
  const Sides<CellBorder> last = std::find_if(lastCells.rbegin(), lastCells.rend(), isWritten)->Borders();
  const bool hasRowsBelow = touching.size() > 1 || head.RowCount() > 1;

  // The second cell is more typical than the first, whose left border is the table's.
  const auto second = std::find_if(head.cells.begin() + 1, head.cells.end(), isWritten);
  const Sides<int32_t> margins =
      (head.columns > 1 && second != head.cells.end() ? *second : head.cells.front()).Margins();

  for (CTable& table : touching) {
    table.outerBorders = {first.left, first.top, last.right, last.bottom};
    // The first cell's bottom border is an inside one only if another row or table comes below it;
    // otherwise there is none. The same goes for its right border and further columns.
    table.insideH = hasRowsBelow ? first.bottom : CellBorder();
    table.insideV = head.columns > 1 ? first.right : CellBorder();
    table.cellMargins = margins;
  }
}

void LayOutTables(std::vector<CTable>& tables) {
  // A group starts at `first` whatever its own flag says, and runs on while the next sibling
  // follows without text between.
  for (auto first = tables.begin(); first != tables.end();) {
    const auto end =
        std::find_if(first + 1, tables.end(), [](const CTable& next) { return !next.followsTable; });
    const std::span<CTable> touching(first, end);
    BuildColumnGrids(touching);
    ComputeTableBorders(touching);
    // Nested tables form groups among themselves, apart from those of the outer level.
    for (CTable& table : touching) LayOutTables(table.nested);
    first = end;
  }
}

}  // namespace

Sides<CellBorder> ExportTableCell::Borders() const {
  // A width of zero or less gives the default border without its colour, so that all absent
  // borders compare equal.
  const auto border = [](int16_t twips, Color color) {
    return twips > 0 ? CellBorder{static_cast<uint16_t>(twips), color} : CellBorder{};
  };
  const Sides<int16_t>& widths = cellFormat.borderWidths;
  const Sides<Color>& colors = cellFormat.borderColors;
  return {border(widths.left, colors.left), border(widths.top, colors.top),
          border(widths.right, colors.right), border(widths.bottom, colors.bottom)};
}

Sides<int32_t> ExportTableCell::Margins() const {
  const Sides<int16_t>& margins = cellFormat.margins;
  const Sides<int16_t>& borders = cellFormat.borderWidths;
  return {margins.left + borders.left, margins.top, margins.right + borders.right, margins.bottom};
}

// `column` should be the first cell of its merge. The result is at least column + 1, so loops that
// step by it move on.
size_t EndOfHorizontalMerge(TableRow row, size_t column) {
  size_t end = column + 1;
  while (end < row.size() && row[end].ContinuesLeft()) ++end;
  return end;
}

// Exact for edges that went into the grid; for others it is the next edge to the right, or the
// grid's size past the last.
size_t CTable::GridIndex(int64_t edge) const {
  return static_cast<size_t>(std::lower_bound(grid.begin(), grid.end(), edge) - grid.begin());
}

std::optional<CellPlace> CTable::FindCell(uint32_t position) const {
  // The first cell that ends at or after the position is the only candidate. An empty cell, whose
  // last is below its first, is not returned.
  const auto cell = std::partition_point(cells.begin(), cells.end(),
                                         [&](const ExportTableCell& other) { return other.last < position; });
  if (cell == cells.end() || cell->first > position) return std::nullopt;
  const auto index = static_cast<size_t>(cell - cells.begin());
  return CellPlace{index / columns, index % columns};
}

TablePosition FindTableAtPosition(std::span<const CTable> tables, uint32_t position) {
  using enum TablePosition::Place;
  if (tables.empty()) return {};
  // Needs siblings in text order that do not overlap. With tables at 5..9 and 20..30, position 12
  // stops at the second, begins before it, and so is between, reported with the first.
  const auto table = std::partition_point(tables.begin(), tables.end(),
                                          [&](const CTable& other) { return other.Last() < position; });
  if (table == tables.end()) return {kAfter, &tables.back()};
  if (table->First() <= position) return {kInside, &*table};
  return table == tables.begin() ? TablePosition{kBefore, &*table} : TablePosition{kBetween, &*(table - 1)};
}

std::vector<CTable> BuildExportTables(const HostTextBlock& block, std::span<const uint32_t> sectionEnds) {
  std::vector<CTable> tables;
  tables.reserve(block.tables.size());
  for (const HostTable& host : block.tables) tables.push_back(ReadTableCells(host, block));
  // Nesting comes before cutting, so that only top-level tables are cut and nested ones move with
  // their rows.
  tables = CutAtSectionEnds(NestTables(std::move(tables)), sectionEnds);
  LayOutTables(tables);
  return tables;
}

}  // namespace nq::exp

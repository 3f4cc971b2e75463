#include "import/tables/table_geometry.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "core/error.h"

namespace nq {
namespace {

void PlaceOnGrid(TableRow& row, const std::vector<int64_t>& edges) {
  for (TableCell& cell : row.cells) {
    cell.left = row.offset + edges[cell.firstColumn];
    cell.width = edges[cell.endColumn] - edges[cell.firstColumn];
  }
}

// With the columns that the row leaves out before its first cell.
int64_t RowWidth(const TableRow& row) { return row.cells.back().Right() - row.offset; }

// Word aligns a row with the columns that it leaves out after its last cell too, so that the rows of a table
// keep their places on the grid.
int64_t AlignedWidth(const TableRow& row, const std::vector<int64_t>& edges) {
  const size_t end =
      std::min<size_t>(size_t{row.cells.back().endColumn} + row.columnsAfter, edges.size() - 1);
  return std::max(RowWidth(row), edges[end]);
}

void MoveRowTo(TableRow& row, int64_t offset) {
  for (TableCell& cell : row.cells) cell.left += offset - row.offset;
  row.offset = offset;
}

// Word's alignment places a table's grid, and the line at the start of its first row lies half before it: the
// rows, which keep their places on the grid, start at the outer edge of that line.
int64_t LineBeforeGrid(const CTbl& table) {
  return table.rows.empty() ? 0 : table.rows.front().cells.front().format.borderWidths.left / 2;
}

void LayOutOutermost(CTbl& table, int64_t textWidth) {
  const std::vector<int64_t> edges = table.grid.Edges();
  const int64_t line = LineBeforeGrid(table);
  int64_t overhang = 0;
  for (TableRow& row : table.rows) {
    PlaceOnGrid(row, edges);
    const int64_t room = textWidth - AlignedWidth(row, edges);
    if (room >= 0 && row.alignment == RowAlignment::kCenter) MoveRowTo(row, room / 2 - line);
    if (room >= 0 && row.alignment == RowAlignment::kRight) MoveRowTo(row, room - row.rightIndent - line);
    overhang = std::max(overhang, -row.offset);
  }
  // The host has no cells in the left margin. First cells without a left border give up what lies there out
  // of their margins, so that their text stays where it was; the rest moves the table.
  int64_t trim = overhang;
  for (const TableRow& row : table.rows) {
    const TableCell& first = row.cells.front();
    const bool canGiveUp = first.format.borderWidths.left == 0 && first.width > first.SideMargins();
    const int64_t spare = canGiveUp ? std::max<int64_t>(first.format.margins.left, 0) : 0;
    trim = std::min(trim, overhang + first.left + spare);
  }
  for (TableRow& row : table.rows) {
    MoveRowTo(row, row.offset + overhang - trim);
    TableCell& first = row.cells.front();
    const int64_t outside = std::max<int64_t>(-first.left, 0);
    first.left += outside;
    first.width -= outside;
    first.format.margins.left = static_cast<int16_t>(first.format.margins.left - outside);
  }
}

__extension__ using Int128 = __int128;

// A scaling of the grid by room / width.
struct GridFit {
  int64_t room = 0;
  int64_t width = 0;

  bool IsTighterThan(const GridFit& other) const {
    return Int128{room} * other.width < Int128{other.room} * width;
  }
  TableGrid Applied(TableGrid grid) const {
    grid.Scale(room, width);
    return grid;
  }
};

// Word fits a nested table that passes the room in its cell into that room: each row that passes it needs
// its grid to fit beside its indent, and the row that needs the most decides (`exact`). The `narrow` fit
// scales the indent as if it were width too, and leaves the table short of its room.
struct GridFits {
  GridFit exact;
  GridFit narrow;
};

// None when the table fits, or when an indent leaves no room to scale into.
std::optional<GridFits> FitsInto(const CTbl& table, int64_t innerWidth) {
  const std::vector<int64_t> edges = table.grid.Edges();
  GridFits fits{.exact = {}, .narrow = {.room = innerWidth, .width = 0}};
  for (const TableRow& row : table.rows) {
    const int64_t indent = std::max<int64_t>(row.offset, 0);
    const int64_t gridWidth = edges[row.cells.back().endColumn];
    if (indent + gridWidth <= fits.narrow.room) continue;
    fits.narrow.width = std::max(fits.narrow.width, indent + gridWidth);
    fits.narrow.room = std::min(fits.narrow.room, innerWidth - indent);
    if (fits.narrow.room < 1) return std::nullopt;
    const GridFit own{.room = innerWidth - indent, .width = gridWidth};
    if (fits.exact.width == 0 || own.IsTighterThan(fits.exact)) fits.exact = own;
    if (fits.narrow.room == 1) break;
  }
  if (fits.narrow.width == 0) return std::nullopt;
  return fits;
}

// A scaled cell too narrow for its margins and borders gives them up, and what it holds takes the whole cell.
bool IsTooNarrow(const TableCell& cell, const std::vector<int64_t>& edges) {
  return cell.SideBorders() + cell.SideMargins() > edges[cell.endColumn] - edges[cell.firstColumn];
}

std::vector<bool> TooNarrowCells(const CTbl& table, const TableGrid& grid) {
  const std::vector<int64_t> edges = grid.Edges();
  std::vector<bool> tooNarrow;
  for (const TableRow& row : table.rows) {
    for (const TableCell& cell : row.cells) tooNarrow.push_back(IsTooNarrow(cell, edges));
  }
  return tooNarrow;
}

// Shrinks the grid until every row fits beside its indent. False when it stays as it is. The exact fit gives
// every cell at least the width of the narrow one, but a cell that it leaves just wide enough to keep its
// margins has less room inside than the narrower cell that gives them up, and the tables nested in it might
// no longer fit; such a table keeps the narrow fit.
bool ScaleGridInto(CTbl& table, int64_t innerWidth) {
  const std::optional<GridFits> fits = FitsInto(table, innerWidth);
  if (!fits) return false;
  TableGrid exact = fits->exact.Applied(table.grid);
  TableGrid narrow = fits->narrow.Applied(table.grid);
  table.grid =
      TooNarrowCells(table, exact) == TooNarrowCells(table, narrow) ? std::move(exact) : std::move(narrow);
  return true;
}

// Takes equal shares from the cells that can spare one. False when none can.
bool TakeEqualShares(TableRow& row, int64_t& overflow) {
  const int64_t share = overflow / static_cast<int64_t>(row.cells.size()) + 1;
  bool tookAny = false;
  for (TableCell& cell : row.cells) {
    if (overflow < 1) break;
    if (cell.width - cell.SideBorders() <= share) continue;
    cell.width -= share;
    overflow -= share;
    tookAny = true;
  }
  return tookAny;
}

void NarrowRow(TableRow& row, int64_t overflow) {
  for (TableCell& cell : row.cells) {
    if (cell.format.margins.left != 0 || cell.format.margins.right != 0) ClearLeftAndRightSides(cell.format);
  }
  while (overflow > 0 && TakeEqualShares(row, overflow)) continue;
  if (overflow > 0) {
    TableCell& only = row.cells.front();
    if (row.cells.size() > 1 || only.width <= overflow) ThrowError(ErrorCode::kFailure);
    only.width -= overflow;
    ClearLeftAndRightSides(only.format);
  }
  int64_t left = 0;
  for (TableCell& cell : row.cells) {
    cell.left = left;
    left = cell.Right();
  }
}

void LayOutNested(CTbl& table, int64_t innerWidth) {
  const bool isScaled = ScaleGridInto(table, innerWidth);
  const std::vector<int64_t> edges = table.grid.Edges();
  const int64_t line = LineBeforeGrid(table);
  for (TableRow& row : table.rows) {
    PlaceOnGrid(row, edges);
    for (TableCell& cell : row.cells) {
      if (isScaled && IsTooNarrow(cell, edges)) ClearLeftAndRightSides(cell.format);
    }
    const int64_t room = innerWidth - RowWidth(row);
    const int64_t spare = std::max<int64_t>(innerWidth - AlignedWidth(row, edges), 0);
    if (room < 0) {
      NarrowRow(row, -room);
    } else if (row.alignment == RowAlignment::kLeft) {
      MoveRowTo(row, std::min(row.offset, room));
    } else {
      const int64_t grid = row.alignment == RowAlignment::kCenter ? spare / 2 : spare;
      // The line before the grid stays inside the cell.
      MoveRowTo(row, std::max<int64_t>(grid - line, 0));
    }
  }
}

void WidenMergedCells(TableRow& row) {
  TableCell* start = &row.cells.front();
  for (TableCell& cell : row.cells) {
    if (cell.marks.Has(HostMergeFlag::kContinuesLeft)) {
      start->width += cell.width;
    } else {
      start = &cell;
    }
  }
}

void LayOutInside(CTbl& table) {
  for (TableRow& row : table.rows) WidenMergedCells(row);
  table.ForEachNested([](CTbl& nested, const TableCell& cell) {
    LayOutNested(nested, cell.width - cell.SideMargins() - cell.SideBorders());
    LayOutInside(nested);
  });
}

}  // namespace

void LayOutTable(CTbl& table, int32_t textWidth) {
  LayOutOutermost(table, textWidth);
  LayOutInside(table);
}

}  // namespace nq

// The tables of a block as a tree, each with its column grid and the borders and margins that most cells
// share.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/color.h"
#include "core/sides.h"
#include "hostdoc/format/text_block.h"

namespace nq::exp {

struct CellBorder {
  uint16_t width = 0;  // twips; 0 for none
  Color color = Color::kAutoText;

  bool operator==(const CellBorder&) const = default;
};

/// Its merge flags are sound: only an empty cell continues a merge, and only one that is there to continue.
struct ExportTableCell : HostCellRecord {
  HostCellFormat cellFormat;
  bool isContinuedBelow = false;
  uint32_t gridSpan = 1;

  bool ContinuesLeft() const { return merge.Has(HostMergeFlag::kContinuesLeft); }
  bool ContinuesAbove() const { return merge.Has(HostMergeFlag::kContinuesAbove); }
  int64_t Right() const { return int64_t{left} + width; }
  Sides<CellBorder> Borders() const;
  /// From the cell's edges, so the side margins include the border.
  Sides<int32_t> Margins() const;
};

using TableRow = std::span<const ExportTableCell>;

/// The column after the cell at `column` and the cells that are merged into it from the right.
size_t EndOfHorizontalMerge(TableRow row, size_t column);

struct CellPlace {
  size_t row = 0;
  size_t column = 0;
};

/// A table has at least one cell and one character.
struct CTable {
  size_t columns = 0;
  std::vector<ExportTableCell> cells;  // row by row
  std::vector<CTable> nested;          // in text order
  bool followsTable = false;           // with no text between them
  bool isFollowedByTable = false;

  // Shared with the tables that it touches, with which it is written as one.
  std::vector<int64_t> grid;  // the edges of the columns, ascending
  Sides<CellBorder> outerBorders;
  CellBorder insideH;
  CellBorder insideV;
  Sides<int32_t> cellMargins;

  uint32_t First() const { return cells.front().first; }
  uint32_t Last() const { return cells.back().last; }
  size_t RowCount() const { return cells.size() / columns; }
  TableRow Row(size_t row) const { return TableRow(cells).subspan(row * columns, columns); }
  size_t GridIndex(int64_t edge) const;
  std::optional<CellPlace> FindCell(uint32_t position) const;
};

/// Where a position lies among sibling tables.
struct TablePosition {
  enum class Place : uint8_t { kNoTables, kInside, kBefore, kAfter, kBetween };
  Place place = Place::kNoTables;
  /// Inside: the table that holds the position; before: the first; after: the last; between: the earlier.
  const CTable* table = nullptr;

  const CTable* Inside() const { return place == Place::kInside ? table : nullptr; }
};

TablePosition FindTableAtPosition(std::span<const CTable> tables, uint32_t position);

/// The top-level tables in text order. A section cannot end inside a table, so a table is cut in two at the
/// first possible row after each of `sectionEnds`, which ascend. Fails with 9 for tables that have no text,
/// cross each other, nest too deeply, or merge cells that do not line up.
std::vector<CTable> BuildExportTables(const HostTextBlock& block, std::span<const uint32_t> sectionEnds);

}  // namespace nq::exp

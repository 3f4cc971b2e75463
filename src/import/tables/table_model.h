// A table between its `w:tbl` and the host's records: rows of cells that know their characters and their
// columns.
#pragma once

#include <cstdint>
#include <vector>

#include "hostdoc/format/table_record.h"
#include "hostdoc/story/erasure.h"
#include "import/tables/table_grid.h"
#include "import/tables/table_properties.h"

namespace nq {

struct CTbl;

/// The neighbours that a cell's formula calculates with.
enum class FormulaDirection : uint8_t { kAbove = 0x1, kBelow = 0x2, kLeft = 0x4, kRight = 0x8 };

/// What the host keeps with a cell besides its text. The texts are ids of the story's table list.
struct CellData {
  HostCellType type = HostCellType::kText;
  uint32_t name = 0;
  uint32_t formula = 0;
  uint32_t numberFormat = 0;
  Flags<FormulaDirection> directions;
};

struct TableCell {
  CharRange text;
  uint32_t firstColumn = 0;
  uint32_t endColumn = 0;
  int64_t left = 0;  // twips, once the table is laid out
  int64_t width = 0;
  HostCellFormat format;
  Flags<CellMerge> merge;      // as the document asks
  Flags<HostMergeFlag> marks;  // as the merges worked out
  bool isPiece = false;        // split off a cell so that merged rows have equally many
  CellData data;
  std::vector<CTbl> nested;

  int64_t Right() const { return left + width; }
  /// What the left and right borders take of the width, and what the margins there take.
  int64_t SideBorders() const { return format.borderWidths.left + format.borderWidths.right; }
  int64_t SideMargins() const { return format.margins.left + format.margins.right; }

  /// Empties a cell that another one has absorbed, and returns the characters that must now leave the story.
  CharRange GiveUpText();
};

/// Where a row stands between the edges of the text, whichever way it runs.
enum class RowAlignment : uint8_t { kLeft, kCenter, kRight };

struct TableRow {
  std::vector<TableCell> cells;
  RowAlignment alignment = RowAlignment::kLeft;
  int64_t offset = 0;           // of the grid from the left edge
  int32_t rightIndent = 0;      // of a right-to-left row
  uint32_t columnsAfter = 0;    // of the grid, which it leaves out after its last cell
  bool continuesAbove = false;  // a vertical merge ties it to the row before

  /// The row must have a cell.
  CharRange Text() const { return {cells.front().text.first, cells.back().text.last}; }
};

struct CTbl {
  TableGrid grid;
  std::vector<TableRow> rows;

  /// Costs nothing for the rows before the erased text.
  void AdjustForErase(const Erasure& erasure);
  /// Whether one of its cells, or of the tables in them, ends among the characters. Costs nothing for the
  /// rows before them.
  bool HasCellEndIn(CharRange characters) const;

  /// Visits the tables that stand directly in this one's cells, with the cell that holds each.
  template <typename Visit>
  void ForEachNested(Visit visit) {
    for (TableRow& row : rows) {
      for (TableCell& cell : row.cells) {
        for (CTbl& table : cell.nested) visit(table, cell);
      }
    }
  }
};

enum class CellSide : uint8_t { kLeft, kTop, kRight, kBottom };

/// A side is a border's width and colour and the inner margin there.
void CopyCellSide(HostCellFormat& target, const HostCellFormat& source, CellSide side);
void ClearCellSide(HostCellFormat& format, CellSide side);
void ClearLeftAndRightSides(HostCellFormat& format);

}  // namespace nq

/*
 * Makes a host table's merges fit Word in two passes. Flags that cannot hold are cleared first, so
 * the linking pass acts only on empty cells. That pass goes down the rows, ties each vertically
 * continued cell to the cell that starts its merge, and then copies widths, margins and colours
 * from there. A merge whose edges do not match throws, with the flags by then already changed.
 */
#include "export/model/table_merges.h"

#include <unordered_map>

#include "core/error.h"

namespace nq::exp {
namespace {

void DropImpossibleMerges(CTable& table) {
  for (size_t index = 0; index < table.cells.size(); ++index) {
    ExportTableCell& cell = table.cells[index];
    // With 3 columns, indexes 0, 3 and 6 have nothing to their left, and 0 to 2 have nothing
    // above.
    if (!cell.IsEmpty() || index % table.columns == 0) cell.merge.Clear(HostMergeFlag::kContinuesLeft);
    if (!cell.IsEmpty() || index < table.columns) cell.merge.Clear(HostMergeFlag::kContinuesAbove);
  }
}

int64_t RightOfMerge(TableRow row, size_t column) {
  return row[EndOfHorizontalMerge(row, column) - 1].Right();
}

void CopyCellSide(const HostCellFormat& from, HostCellFormat& to, int16_t Sides<int16_t>::*length,
                  Color Sides<Color>::*color) {
  to.borderWidths.*length = from.borderWidths.*length;
  to.margins.*length = from.margins.*length;
  to.borderColors.*color = from.borderColors.*color;
}

/// Word draws a merged cell from the sides of all its pieces; the host keeps them in the top one.
class VerticalMergeLinker {
 public:
  explicit VerticalMergeLinker(CTable& table) : table_(table), tops_(table.cells.size()) {}

  void Link() {
    for (size_t row = 1; row < table_.RowCount(); ++row) LinkRow(row);
    // Sides are copied only after all rows are linked, because TakeSides reads isContinuedBelow,
    // which the row below sets.
    for (size_t index = 0; index < tops_.size(); ++index) {
      if (tops_[index]) TakeSides(*tops_[index], table_.cells[index]);
    }
  }

 private:
  void LinkRow(size_t row) {
    const TableRow cells = table_.Row(row);
    const TableRow above = table_.Row(row - 1);
    columnAtEdge_.clear();
    for (size_t column = 0; column < cells.size(); column = EndOfHorizontalMerge(cells, column)) {
      if (!cells[column].ContinuesAbove()) continue;
      const size_t columnAbove = FindColumnAbove(above, column, cells[column].left);
      if (RightOfMerge(above, columnAbove) != RightOfMerge(cells, column)) ThrowError(ErrorCode::kFailure);
      const size_t indexAbove = (row - 1) * table_.columns + columnAbove;
      table_.cells[indexAbove].isContinuedBelow = true;
      // Rows are linked from the top down, so the entry above is settled. In a merge over rows 0
      // to 2, row 1 stores the cell of row 0, and row 2 takes over that same pointer.
      tops_[row * table_.columns + column] = tops_[indexAbove] ? tops_[indexAbove] : &above[columnAbove];
    }
  }

  size_t FindColumnAbove(TableRow above, size_t likelyColumn, int32_t left) {
    if (above[likelyColumn].left == left && !above[likelyColumn].ContinuesLeft()) return likelyColumn;
    // Built at most once for a row, when a cell has no match at its own index; LinkRow clears it.
    if (columnAtEdge_.empty()) {
      for (size_t column = 0; column < above.size(); column = EndOfHorizontalMerge(above, column)) {
        columnAtEdge_.emplace(above[column].left, column);
      }
    }
    const auto found = columnAtEdge_.find(left);
    if (found == columnAtEdge_.end()) ThrowError(ErrorCode::kFailure);
    return found->second;
  }

  static void TakeSides(const ExportTableCell& top, ExportTableCell& cell) {
    CopyCellSide(top.cellFormat, cell.cellFormat, &Sides<int16_t>::left, &Sides<Color>::left);
    CopyCellSide(top.cellFormat, cell.cellFormat, &Sides<int16_t>::right, &Sides<Color>::right);
    // Only the lowest piece shows the merge's bottom edge.
    if (cell.isContinuedBelow) return;
    CopyCellSide(top.cellFormat, cell.cellFormat, &Sides<int16_t>::bottom, &Sides<Color>::bottom);
  }

  CTable& table_;
  std::vector<const ExportTableCell*> tops_;  // for each cell that continues a merge, the cell that starts it
  std::unordered_map<int32_t, size_t> columnAtEdge_;
};

}  // namespace

void NormalizeMergeFlags(CTable& table) {
  DropImpossibleMerges(table);
  VerticalMergeLinker(table).Link();
}

}  // namespace nq::exp

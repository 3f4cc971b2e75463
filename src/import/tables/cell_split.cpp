/*
 * Adds cells to a row by cutting one cell into pieces and marking these as a horizontal merge. The
 * pieces together keep the outer edges of the cell, and a cell that was split before is shared out
 * again from its first piece.
 */
#include "import/tables/cell_split.h"

#include <algorithm>
#include <span>

namespace nq {
namespace {

TableCell MakePieceAfter(const TableCell& cell) {
  TableCell piece;
  // An empty range just behind the cell's text: 10 to 14 gives first 15 and last 14.
  piece.text = {cell.text.last + 1, cell.text.last};
  piece.format.rowFlags = cell.format.rowFlags;
  piece.isPiece = true;
  return piece;
}

// The first piece keeps room for its borders and margins; the last one ends at `right`.
void SplitCellWidth(std::span<TableCell> pieces, int64_t right) {
  TableCell& first = pieces.front();
  const int64_t total = right - first.left;
  const bool isContinuation = first.marks.Has(HostMergeFlag::kContinuesLeft);
  if (isContinuation) ClearLeftAndRightSides(first.format);
  const int64_t frame =
      std::clamp<int64_t>(first.SideBorders() + first.SideMargins(), 0, std::max<int64_t>(total, 0));
  const int64_t content = (isContinuation ? total : first.width) - frame;
  // A cell from 0 to 1000 with a frame of 200 and three pieces has a share of 266. The pieces
  // become 466, 266 and 268 wide, as the last one takes the remainder.
  const int64_t share = std::max<int64_t>(content, 0) / static_cast<int64_t>(pieces.size());

  first.width = frame + share;
  for (size_t i = 1; i < pieces.size(); ++i) {
    pieces[i].left = pieces[i - 1].Right();
    pieces[i].width = share;
    CopyCellSide(pieces[i].format, pieces[i - 1].format, CellSide::kTop);
    CopyCellSide(pieces[i].format, pieces[i - 1].format, CellSide::kBottom);
  }
  pieces.back().width = right - pieces.back().left;
}

}  // namespace

size_t InsertCells(TableRow& row, size_t index, size_t count) {
  std::vector<TableCell>& cells = row.cells;
  while (index + 1 < cells.size() && cells[index].marks.Has(HostMergeFlag::kStartsHorizontal)) ++index;
  const int64_t right = cells[index].Right();
  const bool continuesAbove = cells[index].marks.Has(HostMergeFlag::kContinuesAbove);
  cells.insert(cells.begin() + static_cast<ptrdiff_t>(index + 1), count, MakePieceAfter(cells[index]));

  // Goes back to the cell that the earlier pieces came from. If cells 0 to 2 are such a set, one
  // more cell goes in after 2 and all of 0 to 3 are measured anew.
  size_t first = index;
  while (cells[first].isPiece) --first;
  const std::span<TableCell> pieces = std::span(cells).subspan(first, index + count + 1 - first);
  SplitCellWidth(pieces, right);
  for (TableCell& piece : pieces) {
    if (&piece != &pieces.back()) piece.marks.Set(HostMergeFlag::kStartsHorizontal);
    if (&piece != &pieces.front()) piece.marks.Set(HostMergeFlag::kContinuesLeft);
    if (continuesAbove) piece.marks.Set(HostMergeFlag::kContinuesAbove);
  }
  return index;
}

}  // namespace nq

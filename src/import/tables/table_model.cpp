/*
 * Keeps the character ranges of cells in step with the story and copies or clears the sides of a
 * cell's format. Ranges include both ends. The walks over rows and cells rely on cells standing in
 * the order of their text: they run from the last one back and stop at the first that ends before
 * the characters in question.
 */
#include "import/tables/table_model.h"

#include "core/reversed.h"

namespace nq {
namespace {

template <typename T>
void CopyOneSide(Sides<T>& target, const Sides<T>& source, CellSide side) {
  switch (side) {
    case CellSide::kLeft: target.left = source.left; break;
    case CellSide::kTop: target.top = source.top; break;
    case CellSide::kRight: target.right = source.right; break;
    case CellSide::kBottom: target.bottom = source.bottom; break;
  }
}

}  // namespace

// An empty range ends one before it starts: 10 to 14 is returned, and 10 to 9 stays.
CharRange TableCell::GiveUpText() {
  const CharRange given = text;
  text.last = text.first - 1;
  nested.clear();
  return given;
}

void CTbl::AdjustForErase(const Erasure& erasure) {
  if (erasure.IsEmpty()) return;
  for (TableRow& row : Reversed(rows)) {
    for (TableCell& cell : Reversed(row.cells)) {
      if (cell.text.last < erasure.FirstCharacter()) return;
      cell.text = erasure.MoveRange(cell.text);
      for (CTbl& table : Reversed(cell.nested)) {
        // Ends the walk over this cell's tables only, since the cells before it must still be
        // looked at. A nested table must have a row here.
        if (table.rows.back().Text().last < erasure.FirstCharacter()) break;
        table.AdjustForErase(erasure);
      }
    }
  }
}

bool CTbl::HasCellEndIn(CharRange characters) const {
  for (const TableRow& row : Reversed(rows)) {
    for (const TableCell& cell : Reversed(row.cells)) {
      if (cell.text.last < characters.first) return false;
      if (cell.text.last <= characters.last) return true;
      // The cell ends beyond the characters, but one inside it may not: for 15 to 20, a cell of 10
      // to 30 counts if a nested one ends at 18.
      for (const CTbl& table : cell.nested) {
        if (table.HasCellEndIn(characters)) return true;
      }
    }
  }
  return false;
}

void CopyCellSide(HostCellFormat& target, const HostCellFormat& source, CellSide side) {
  CopyOneSide(target.borderWidths, source.borderWidths, side);
  CopyOneSide(target.borderColors, source.borderColors, side);
  CopyOneSide(target.margins, source.margins, side);
}

void ClearCellSide(HostCellFormat& format, CellSide side) { CopyCellSide(format, {}, side); }

void ClearLeftAndRightSides(HostCellFormat& format) {
  ClearCellSide(format, CellSide::kLeft);
  ClearCellSide(format, CellSide::kRight);
}

}  // namespace nq

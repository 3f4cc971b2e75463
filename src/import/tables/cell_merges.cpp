/*
 * Turns the merges that cells ask for into host marks, moved borders and a list of text to erase.
 * Horizontal merges must be made first, because their marks tell the vertical pass which cells
 * form one record. That pass compares each row with the last one kept: it links records with equal
 * edges, splits cells until the counts agree, then joins the records or leaves them apart. Rows
 * tied by joins form a group, which may grow only within a limit on text and one on cells.
 */
#include "import/tables/cell_merges.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "hostdoc/format/host_text.h"
#include "import/tables/cell_split.h"

namespace nq {
namespace {

// One wide row pads every row that is tied to it, so the cells of a group need a limit as its text does.
constexpr size_t kMaxGroupCells = size_t{1} << 18;

// The cells of one row that take part in one vertical merge: one cell and those that continue it
// horizontally.
struct MergeRecord {
  size_t first = 0;
  size_t last = 0;
  int64_t left = 0;
  int64_t right = 0;
  size_t topRow = 0;             // where the merge starts
  // Followed only from the current row's records. Once the rows are swapped it points into a list
  // that the next row clears and refills.
  MergeRecord* above = nullptr;  // the record of the previous row that this one asks to continue
  bool isAskedFromBelow = false;

  size_t Covered() const { return last - first + 1; }
};

struct MergingRow {
  TableRow* row = nullptr;
  std::vector<MergeRecord> records;

  size_t CellsAfter(const MergeRecord& record) const { return row->cells.size() - 1 - record.last; }

  // InsertCells may move on from `index`, so the records follow the place it returns. With records
  // at cells 1 and 2, two cells put after cell 1 make the first record 1 to 3 and move the second
  // to 4. The edges stay as listed, so the next row is still matched against the unsplit cells.
  void Split(size_t index, size_t count) {
    const size_t split = InsertCells(*row, index, count);
    for (MergeRecord& record : records) {
      if (record.first > split) record.first += count;
      if (record.last >= split) record.last += count;
    }
  }
};

void ClearSideOfRecord(TableRow& row, const MergeRecord& record, CellSide side) {
  for (size_t i = record.first; i <= record.last; ++i) ClearCellSide(row.cells[i].format, side);
}

// Works down one table. The rows that are kept move up over those that a merge absorbs whole.
class VerticalMerger {
 public:
  VerticalMerger(std::vector<TableRow>& rows, std::vector<CharRange>& erased)
      : rows_(rows), erased_(erased) {}

  void Resolve() {
    for (size_t i = 0; i < rows_.size(); ++i) {
      if (i != kept_) rows_[kept_] = std::move(rows_[i]);
      ResolveRow(rows_[kept_]);
    }
    rows_.resize(kept_);
  }

 private:
  void ResolveRow(TableRow& row) {
    // Taken before any join, since joining takes text away from the row's cells.
    const CharRange text = row.Text();
    current_.row = &row;
    ListRecords();
    LinkRecords();
    const bool fitsGroup = text.last - groupStart_ + 1 - groupErased_ < kMaxBlockPosition;
    for (MergeRecord& record : current_.records) {
      if (record.above && fitsGroup) Repair(record);
    }
    // Agreement is judged after all repairs, because a repair for one record may change the cell
    // counts of another. Joining changes no counts, so the order of the joins does not matter.
    for (MergeRecord& record : current_.records) {
      if (!record.above) continue;
      if (fitsGroup && Agrees(record)) {
        Join(record);
      } else {
        LeaveApart(record);
      }
    }

    // A row without any text left is not kept: `kept_` stays, the next row is moved into its
    // place, and `previous_` is still the row above.
    if (std::ranges::all_of(row.cells, [](const TableCell& cell) { return cell.text.IsEmpty(); })) return;
    if (!row.continuesAbove) {
      groupFirstRow_ = kept_;
      groupStart_ = text.first;
      groupErased_ = 0;
    }
    std::swap(previous_, current_);
    ++kept_;
  }

  void ListRecords() {
    const std::vector<TableCell>& cells = current_.row->cells;
    current_.records.clear();
    for (size_t i = 0; i < cells.size(); ++i) {
      const TableCell& cell = cells[i];
      if (!cell.merge.HasAny({CellMerge::kStartsVertical, CellMerge::kContinuesVertical})) continue;
      if (cell.marks.Has(HostMergeFlag::kContinuesLeft)) continue;
      const size_t first = i;
      while (i + 1 < cells.size() && cells[i + 1].marks.Has(HostMergeFlag::kContinuesLeft)) ++i;
      current_.records.push_back({first, i, cell.left, cell.Right(), kept_});
    }
  }

  void LinkRecords() {
    // Needed after a row that was not kept, when the same previous records are asked again.
    for (MergeRecord& record : previous_.records) record.isAskedFromBelow = false;
    auto above = previous_.records.begin();
    for (MergeRecord& record : current_.records) {
      if (!current_.row->cells[record.first].merge.Has(CellMerge::kContinuesVertical)) continue;
      // Both lists are walked once from left to right, and a record above is linked at most once.
      // If the row above has (0, 100) and (100, 200), a record at (100, 200) passes the first and
      // takes the second. One at (100, 250) passes both, stays unlinked and loses its top side.
      const auto edges = std::pair(record.left, record.right);
      while (above != previous_.records.end() && std::pair(above->left, above->right) < edges) ++above;
      if (above != previous_.records.end() && std::pair(above->left, above->right) == edges) {
        record.above = &*above++;
        record.above->isAskedFromBelow = true;
      } else {
        ClearSideOfRecord(*current_.row, record, CellSide::kTop);
      }
    }
  }

  bool Agrees(const MergeRecord& record) const {
    const MergeRecord& above = *record.above;
    return record.first == above.first && record.last == above.last &&
           current_.CellsAfter(record) == previous_.CellsAfter(above);
  }

  // Each step makes one count equal and leaves those before it alone, so three steps are all there can be.
  void Repair(const MergeRecord& record) {
    if (RepairBefore(record) && RepairAfter(record)) RepairCovered(record);
  }

  bool RepairBefore(const MergeRecord& record) {
    const size_t here = record.first;
    const size_t above = record.above->first;
    if (here == above) return true;
    // With no cell before the record in one of the rows there is nothing to split, and the merge
    // is given up.
    if (here == 0 || above == 0) return false;
    return here < above ? SplitHere(here - 1, above - here) : SplitAbove(above - 1, here - above);
  }

  bool RepairAfter(const MergeRecord& record) {
    const size_t here = current_.CellsAfter(record);
    const size_t above = previous_.CellsAfter(*record.above);
    if (here == above) return true;
    if (here == 0 || above == 0) return false;
    return here < above ? SplitHere(CellToSplitAfter(record), above - here)
                        : SplitAbove(CellToSplitAbove(*record.above), here - above);
  }

  bool RepairCovered(const MergeRecord& record) {
    const size_t here = record.Covered();
    const size_t above = record.above->Covered();
    if (here == above) return true;
    return here < above ? SplitHere(record.last, above - here) : SplitAbove(record.above->last, here - above);
  }

  // The first cell after the record that is not itself about to be merged upwards, if the row has one.
  size_t CellToSplitAfter(const MergeRecord& record) const {
    size_t index = record.last + 1;
    // `record` must be an element of the current list, as the span starts right behind it. If
    // linked records hold cells 0 and 1 and cell 2 is free, the search from cell 0 ends at 2.
    // Without a cell 2 it ends at 1.
    for (const MergeRecord& next :
         std::span(&record + 1, current_.records.data() + current_.records.size())) {
      if (next.first != index || !next.above || current_.CellsAfter(next) == 0) break;
      index = next.last + 1;
    }
    return index;
  }

  // Likewise in the row above, where the search runs from the row's end back to the record.
  size_t CellToSplitAbove(const MergeRecord& record) const {
    const MergeRecord& last = previous_.records.back();
    if (previous_.CellsAfter(last) != 0) return previous_.row->cells.size() - 1;
    if (last.first == record.last + 1 || !last.isAskedFromBelow) return last.first;
    // RepairAfter has made sure that cells follow the record, and here `last` ends the row, so the
    // record lies to its left and the loop reaches it. If the record holds cell 0 and `last` holds
    // cell 2, the gap gives cell 1.
    for (const MergeRecord* right = &last; right != &record; --right) {
      const MergeRecord& left = *(right - 1);
      if (left.last + 1 != right->first) return right->first - 1;
      if (!left.isAskedFromBelow) return left.first;
    }
    return last.first;
  }

  bool HasRoomFor(size_t cellsPerRow) const {
    // The current row counts as part of the group. A group of 4096 rows, for example, may have up
    // to 64 cells in each.
    return cellsPerRow <= kMaxGridColumns && (kept_ - groupFirstRow_ + 1) * cellsPerRow <= kMaxGroupCells;
  }

  bool SplitHere(size_t index, size_t count) {
    if (!HasRoomFor(current_.row->cells.size() + count)) return false;
    current_.Split(index, count);
    return true;
  }

  bool SplitAbove(size_t index, size_t count) {
    if (!HasRoomFor(previous_.row->cells.size() + count)) return false;
    previous_.Split(index, count);
    // The other rows of the group get the same cells, because a record's indices are also used in
    // the row where its merge starts. The previous row is done above, where its records move
    // along.
    for (size_t row = groupFirstRow_; row + 1 < kept_; ++row) InsertCells(rows_[row], index, count);
    return true;
  }

  void Join(MergeRecord& record) {
    std::vector<TableCell>& cells = current_.row->cells;
    current_.row->continuesAbove = true;
    record.topRow = record.above->topRow;
    // The top cell stands for the whole merge, so it takes the bottom side of each row that joins.
    CopyCellSide(rows_[record.topRow].cells[record.first].format, cells[record.first].format,
                 CellSide::kBottom);
    for (size_t i = record.first; i <= record.last; ++i) {
      cells[i].marks.Set(HostMergeFlag::kContinuesAbove);
      CopyCellSide(cells[i].format, cells[record.first].format, CellSide::kBottom);
    }
    // Only the first cell can still have text; the others were emptied by a horizontal merge or
    // are pieces.
    groupErased_ += erased_.emplace_back(cells[record.first].GiveUpText()).Length();
  }

  void LeaveApart(const MergeRecord& record) {
    ClearSideOfRecord(*current_.row, record, CellSide::kTop);
    ClearSideOfRecord(*previous_.row, *record.above, CellSide::kBottom);
    // Earlier joins gave the top cell a copy of the bottom side, so it is cleared there as well.
    ClearSideOfRecord(rows_[record.above->topRow], *record.above, CellSide::kBottom);
  }

  std::vector<TableRow>& rows_;
  std::vector<CharRange>& erased_;
  size_t kept_ = 0;
  MergingRow previous_;
  MergingRow current_;

  // The rows that are tied together and end with the previous one. They must fit into one block.
  size_t groupFirstRow_ = 0;
  uint32_t groupStart_ = 0;
  uint32_t groupErased_ = 0;
};

void MergeHorizontalRow(std::vector<TableCell>& cells, std::vector<CharRange>& erased) {
  for (size_t i = 0; i < cells.size(); ++i) {
    if (!cells[i].merge.Has(CellMerge::kStartsHorizontal)) continue;
    TableCell& start = cells[i];
    // A start that nothing continues gets no mark, and a continuing cell without a start before it
    // stays an ordinary cell.
    while (i + 1 < cells.size() && cells[i + 1].merge.Has(CellMerge::kContinuesHorizontal)) {
      TableCell& absorbed = cells[++i];
      start.marks.Set(HostMergeFlag::kStartsHorizontal);
      absorbed.marks.Set(HostMergeFlag::kContinuesLeft);
      CopyCellSide(start.format, absorbed.format, CellSide::kRight);
      erased.push_back(absorbed.GiveUpText());
    }
  }
}

}  // namespace

void MergeHorizontalCells(CTbl& table, std::vector<CharRange>& erased) {
  for (TableRow& row : table.rows) MergeHorizontalRow(row.cells, erased);
  table.ForEachNested([&erased](CTbl& nested, const TableCell&) { MergeHorizontalCells(nested, erased); });
}

void ResolveVerticalMerges(CTbl& table, std::vector<CharRange>& erased) {
  VerticalMerger(table.rows, erased).Resolve();
  table.ForEachNested([&erased](CTbl& nested, const TableCell&) { ResolveVerticalMerges(nested, erased); });
}

}  // namespace nq

/*
 * Takes a table whose cells have all been read through merging and layout to the records of the
 * host. Each step works on the same table and leaves its character ranges matching the story for
 * the next. Writing comes last because the records copy those ranges, which the erasures before it
 * still move.
 */
#include "import/tables/table_output.h"

#include <algorithm>
#include <span>

#include "core/numbers.h"
#include "hostdoc/story/block_builder.h"
#include "import/tables/cell_merges.h"
#include "import/tables/formula_cells.h"
#include "import/tables/table_geometry.h"

namespace nq {
namespace {

// A cell is read with at least its paragraph mark, so one without text was erased with the field around it.
void DropErasedCells(CTbl& table) {
  // Cells go first, then nested tables left without rows, then rows left without cells. Every row
  // that stays has a first and a last cell, which TableRow::Text takes unchecked.
  for (TableRow& row : table.rows) {
    std::erase_if(row.cells, [](const TableCell& cell) { return cell.text.IsEmpty(); });
    for (TableCell& cell : row.cells) {
      for (CTbl& nested : cell.nested) DropErasedCells(nested);
      std::erase_if(cell.nested, [](const CTbl& nested) { return nested.rows.empty(); });
    }
  }
  std::erase_if(table.rows, [](const TableRow& row) { return row.cells.empty(); });
}

template <typename Merge>
void MergeAndErase(CTbl& table, CBlockBuilder& builder, Merge merge) {
  std::vector<CharRange> erased;
  merge(table, erased);
  std::ranges::sort(erased, {}, &CharRange::first);
  builder.EraseBlockRanges(erased);
  // The table has already left the reader's open tables, so the reader's OnErase cannot move its
  // ranges.
  table.AdjustForErase(Erasure(erased));
}

HostCellRecord ToHostCell(const TableCell& cell, TableList& tables) {
  const int32_t left = Saturate<int32_t>(cell.left);
  // The width is taken between saturated edges, so that left plus width stays within int32_t: a
  // left of 2147483000 and a width of 1000 give 647.
  return {.first = cell.text.first,
          .last = cell.text.last,
          .left = left,
          .width = Saturate<int32_t>(int64_t{Saturate<int32_t>(cell.Right())} - left),
          .format = tables.InternFormat(cell.format),
          .merge = cell.marks,
          .type = cell.data.type,
          .name = cell.data.name,
          .formula = cell.data.formula,
          .numberFormat = cell.data.numberFormat};
}

void WriteRowGroup(std::span<const TableRow> rows, bool isNested, TableList& tables) {
  StoryTable group;
  group.nested = isNested;
  group.rows = static_cast<uint32_t>(rows.size());
  // The first row speaks for the group: tied rows must have equally many cells by now.
  group.columns = static_cast<uint32_t>(rows.front().cells.size());
  group.cells.reserve(rows.size() * group.columns);
  for (const TableRow& row : rows) {
    for (const TableCell& cell : row.cells) group.cells.push_back(ToHostCell(cell, tables));
  }
  tables.Add(std::move(group));
}

// Each row is a table of its own to the host, unless vertical merges tie it to the next.
void WriteRows(const CTbl& table, bool isNested, TableList& tables) {
  // With continuesAbove false, true, false, rows 0 and 1 form one group and row 2 another. The
  // tables nested in a group are written after it and before the next group.
  for (auto first = table.rows.begin(); first != table.rows.end();) {
    const auto end =
        std::find_if(first + 1, table.rows.end(), [](const TableRow& row) { return !row.continuesAbove; });
    WriteRowGroup({first, end}, isNested, tables);
    for (; first != end; ++first) {
      for (const TableCell& cell : first->cells) {
        for (const CTbl& nested : cell.nested) WriteRows(nested, true, tables);
      }
    }
  }
}

}  // namespace

void FinishTable(CTbl table, CBlockBuilder& builder, int32_t textWidth, const FormulaSeparators& separators) {
  DropErasedCells(table);
  MergeAndErase(table, builder, MergeHorizontalCells);
  LayOutTable(table, textWidth);
  MergeAndErase(table, builder, ResolveVerticalMerges);
  NormaliseFormulaCells(table, builder, separators);
  WriteRows(table, false, builder.Tables());
}

}  // namespace nq

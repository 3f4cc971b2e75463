#include "export/controls/control_range.h"

#include <algorithm>

namespace nq::exp {
namespace {

using Tables = std::span<const CTable>;

/// Null for a position beyond the last paragraph.
const BlockParagraph* ParagraphHolding(const StoryBlock& block, uint32_t position) {
  const auto found =
      std::partition_point(block.paragraphs.begin(), block.paragraphs.end(),
                           [&](const BlockParagraph& paragraph) { return paragraph.last < position; });
  return found == block.paragraphs.end() ? nullptr : &*found;
}

/// The cell and the row that hold a position of a table.
struct CellAndRow {
  const ExportTableCell* cell = nullptr;
  TableRow row;

  CellAndRow(const CTable& table, uint32_t position) {
    if (const std::optional<CellPlace> place = table.FindCell(position)) {
      row = table.Row(place->row);
      cell = &row[place->column];
    }
  }
};

/// Cuts the range to whole paragraphs. Where none is left, the control becomes one of runs.
void FitToParagraphs(const StoryBlock& block, const BlockParagraph* opening, ContentControl& control) {
  const auto keepToRuns = [&] {
    control.level = FieldType::kSdtRun;
    control.last = std::min(control.last, opening->last);
  };
  if (control.level == FieldType::kSdtRun) return keepToRuns();
  if (control.first != opening->first) {
    if (control.last <= opening->last || opening == &block.paragraphs.back()) return keepToRuns();
    if (control.last >= opening[1].last) control.first = (++opening)->first;
  }

  const BlockParagraph* closing = ParagraphHolding(block, control.last);
  if (!closing || closing->last == control.last) return;
  // The NUL that ends a story belongs to no run, and so to no field.
  if (control.span->reachesBlockEnd && closing->last == control.last + 1) {
    control.last = closing->last;
  } else if (closing == opening) {
    keepToRuns();
  } else {
    control.last = closing[-1].last;
  }
}

/// Cuts the range to the cell or row that it starts in, and says whether it now is what its level asks for.
bool FitToCell(const CellAndRow& start, ContentControl& control) {
  if (control.level == FieldType::kSdtRow && control.first == start.row.front().first &&
      control.last >= start.row.back().last) {
    control.last = start.row.back().last;
    return true;
  }
  control.last = std::min(control.last, start.cell->last);
  return control.level == FieldType::kSdtCell && control.first == start.cell->first &&
         control.last == start.cell->last;
}

/// Descends to the table, row or cell that the control encloses; failing that it is a block in the innermost
/// cell.
void FitToTables(Tables tables, ContentControl& control) {
  while (const CTable* table = FindTableAtPosition(tables, control.first).Inside()) {
    if (control.level == FieldType::kSdtBlock && control.first == table->First() &&
        control.last >= table->Last())
      break;
    ++control.tableDepth;
    const CellAndRow start(*table, control.first);
    if (!start.cell || FitToCell(start, control)) return;
    tables = table->nested;
  }
  control.level = FieldType::kSdtBlock;
  // Past the last table the end is already held to the cell that was entered, if any.
  if (FindTableAtPosition(tables, control.first).place == TablePosition::Place::kAfter) return;
  const CTable* entered = FindTableAtPosition(tables, control.last).Inside();
  if (entered && control.last != entered->Last()) control.last = entered->First() - 1;
}

/// The level of a range of whole paragraphs.
std::optional<ContentControl> FindExactLevel(Tables tables, ContentControl control) {
  for (;; ++control.tableDepth) {
    const CTable* opening = FindTableAtPosition(tables, control.first).Inside();
    const CTable* closing = FindTableAtPosition(tables, control.last).Inside();
    if ((!opening || control.first == opening->First()) && (!closing || control.last == closing->Last()))
      return control;
    if (opening != closing) return std::nullopt;

    const CellAndRow start(*opening, control.first);
    const CellAndRow end(*opening, control.last);
    if (!start.cell || !end.cell) return std::nullopt;
    const bool isOneCell = start.cell == end.cell;
    const bool isWhole =
        isOneCell ? control.first == start.cell->first && control.last == end.cell->last
                  : control.first == start.row.front().first && control.last == end.row.back().last;
    if (isWhole) {
      control.level = isOneCell ? FieldType::kSdtCell : FieldType::kSdtRow;
      ++control.tableDepth;
      return control;
    }
    if (!isOneCell) return std::nullopt;
    tables = opening->nested;
  }
}

}  // namespace

std::optional<ContentControl> FitStoredControl(const StoryBlock& block, const FieldSpan& span) {
  ContentControl control{&span, span.type, span.first, std::max(span.first, span.last)};
  const BlockParagraph* opening = ParagraphHolding(block, control.first);
  if (!opening) return std::nullopt;
  FitToParagraphs(block, opening, control);
  if (control.level != FieldType::kSdtRun) FitToTables(block.tables, control);
  if (control.first > control.last) return std::nullopt;
  return control;
}

std::optional<ContentControl> FitFormControl(const StoryBlock& block, const FieldSpan& span) {
  const BlockParagraph* opening = ParagraphHolding(block, span.first);
  const BlockParagraph* closing = ParagraphHolding(block, std::max(span.first, span.last));
  if (!opening || !closing) return std::nullopt;
  if (opening == closing && span.last < closing->last)
    return ContentControl{&span, FieldType::kSdtRun, span.first, span.last};

  const bool stopsBeforeMark =
      span.last + 1 == closing->last && (span.isFollowedByPlainText || span.reachesBlockEnd);
  const bool isEmptyParagraph = opening == closing && opening->first == opening->last;
  if (span.first != opening->first || (span.last != closing->last && !stopsBeforeMark) || isEmptyParagraph)
    return std::nullopt;
  return FindExactLevel(block.tables, {&span, FieldType::kSdtBlock, span.first, closing->last});
}

}  // namespace nq::exp

/*
 * Keeps the table, row and cell elements of a block in step with its paragraphs, by character
 * position. Tables are opened before a paragraph, and cells that end with it are closed after it.
 * The stack open_ has one entry per nesting level, with the current place and the nested tables
 * still to come. containers_ moves in parallel with it, so the order of opening, closing and stack
 * changes matters.
 */
#include "export/engine/table_writer.h"

#include <algorithm>

#include "export/engine/table_props.h"
#include "export/model/field_instructions.h"

namespace nq::exp {

TableWriter::TableWriter(const StoryBlock& block, DocumentIds& ids, ContainerStack& containers,
                         ParagraphWriter& paragraphs, RangeMarkerCursor& markers,
                         ContentControlTracker& controls)
    : block_(block),
      ids_(ids),
      containers_(containers),
      paragraphs_(paragraphs),
      markers_(markers),
      controls_(controls),
      rowRevisions_(block.view),
      topLevel_(block.tables) {}

void TableWriter::OpenTablesAt(uint32_t position) {
  controls_.BeginBlockContentControl(position, open_.size());
  // Opening a table makes Upcoming() mean its nested tables, so an outer and an inner table that
  // both start at 12 are opened in turn.
  while (NextTableStart() <= position) {
    const CTable& table = Upcoming().front();
    Upcoming() = Upcoming().subspan(1);
    if (table.First() < position) continue;
    BeginTable(table);
    // Passes over empty leading cells, so that the paragraph lands in the cell that holds it. The
    // depth may have changed, hence the fresh open_.size() below.
    CloseCells(position - 1, false);
    controls_.BeginBlockContentControl(position, open_.size());
  }
}

uint32_t TableWriter::NextTableStart() const {
  const std::span<const CTable> upcoming = open_.empty() ? topLevel_ : open_.back().nested;
  return upcoming.empty() ? UINT32_MAX : upcoming.front().First();
}

std::optional<int64_t> TableWriter::CellTextWidth() const {
  if (open_.empty()) return std::nullopt;
  const ExportTableCell& cell = open_.back().Cell();
  const Sides<int32_t> margins = cell.Margins();
  return int64_t{cell.width} - margins.left - margins.right;
}

std::optional<std::u16string> TableWriter::FormulaFilling(const BlockParagraph& paragraph) const {
  if (open_.empty()) return std::nullopt;
  const ExportTableCell& cell = open_.back().Cell();
  const std::u16string_view formula = block_.view.strings.Get(cell.formula);
  // In a cell from 5 to 20, a paragraph that ends at 9 is not all the content, so it yields
  // nothing.
  if (formula.empty() || cell.first != paragraph.first || cell.last != paragraph.last) return std::nullopt;
  return BuildFormulaInstruction(formula, block_.view.strings.Get(cell.numberFormat));
}

void TableWriter::BeginTable(const CTable& table) {
  containers_.Open(Container::kTable, containers_.Current().AddWord(El::tbl));
  WriteTableProps(containers_.Current(), table);
  open_.push_back({&table, {}, table.nested});
  BeginRow();
}

void TableWriter::BeginRow() {
  const OpenTable& current = open_.back();
  const TableRow cells = current.table->Row(current.place.row);
  const uint32_t first = cells.front().first;
  const uint32_t enclosingFirst = open_.size() > 1 ? open_[open_.size() - 2].Cell().first : 0;
  const Revision revision = rowRevisions_.FindRowRevision(first, cells.back().last, enclosingFirst);

  // Begun before the row element is added, so that the control can enclose it. A row without
  // characters starts none.
  if (first <= cells.back().last) controls_.BeginTableContentControl(FieldType::kSdtRow, first, open_.size());
  containers_.Open(Container::kRow, containers_.Current().AddWord(El::tr));
  WriteRowProps(containers_.Current(), *current.table, current.place.row, revision, ids_);
  BeginCell();
}

void TableWriter::BeginCell() {
  const OpenTable& current = open_.back();
  const ExportTableCell& cell = current.Cell();
  if (!cell.IsEmpty()) controls_.BeginTableContentControl(FieldType::kSdtCell, cell.first, open_.size());
  containers_.Open(Container::kCell, containers_.Current().AddWord(El::tc));
  WriteCellProps(containers_.Current(), *current.table, current.place, block_.view.strings);
}

void TableWriter::CloseCells(uint32_t last, bool endsInParagraph) {
  while (!open_.empty() && (open_.back().Cell().IsEmpty() || open_.back().Cell().last <= last)) {
    // Word refuses a cell that does not end in a paragraph.
    containers_.CloseWithin(Container::kCell);
    if (!endsInParagraph) paragraphs_.WriteDefaultParagraph(containers_.Current(), *CellTextWidth());
    // The paragraph serves only the first cell closed. If an inner and an outer cell both end at
    // 40, the outer one now ends in a table and needs a default paragraph.
    endsInParagraph = false;
    MoveToNextCell();
  }
}

void TableWriter::MoveToNextCell() {
  OpenTable& current = open_.back();
  const CTable& table = *current.table;
  const TableRow cells = table.Row(current.place.row);
  containers_.CloseWithin(Container::kRow);
  // A horizontal merge is passed as a whole: from column 1, with 1 and 2 merged, the next place is
  // column 3.
  current.place.column = EndOfHorizontalMerge(cells, current.place.column);
  if (current.place.column < cells.size()) return BeginCell();

  // Kept as a number because the place moves on below. After pop_back `current` is gone too, while
  // `table` lives outside the stack.
  const uint32_t rowEnd = block_.view.storyOffset + cells.back().last;
  containers_.CloseWithin(Container::kTable);
  markers_.WriteBlockMarkersUpTo(rowEnd);
  current.place = {current.place.row + 1, 0};
  if (current.place.row < table.RowCount()) return BeginRow();

  open_.pop_back();
  const xml::Node tbl = containers_.Current();
  containers_.Close(Container::kTable);
  controls_.EndBlockContentControl(table.Last());
  markers_.WriteBlockMarkersUpTo(rowEnd);
  if (JoinsNextTable(table, tbl)) ContinueTable(tbl);
}

// Word joins tables that touch into one; a renderer that lays them out apart leaves a gap between them.
bool TableWriter::JoinsNextTable(const CTable& table, xml::Node tbl) {
  if (Upcoming().empty() || !Upcoming().front().followsTable) return false;
  // Nothing stands between the two: no end of a control, no section break, no start of a control.
  if (containers_.Current().LastChild() != tbl) return false;
  const bool endsSection = std::ranges::any_of(
      block_.sectionEnds, [&](const SectionEnd& end) { return end.last == table.Last(); });
  return !endsSection && !controls_.BeginsBlockContentControl(Upcoming().front().First(), open_.size());
}

// The rows go into the element already written, which keeps the first table's properties and grid.
// Taking the table off the list keeps OpenTablesAt from opening it again.
void TableWriter::ContinueTable(xml::Node tbl) {
  const CTable& next = Upcoming().front();
  Upcoming() = Upcoming().subspan(1);
  containers_.Open(Container::kTable, tbl);
  open_.push_back({&next, {}, next.nested});
  BeginRow();
}

}  // namespace nq::exp

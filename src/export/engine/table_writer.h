// Opens and closes the tables, rows and cells of one block around its paragraphs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "export/engine/container_stack.h"
#include "export/engine/control_tracker.h"
#include "export/engine/marker_writer.h"
#include "export/engine/paragraph_writer.h"
#include "export/model/story_block.h"

namespace nq::exp {

class TableWriter {
 public:
  TableWriter(const StoryBlock& block, DocumentIds& ids, ContainerStack& containers,
              ParagraphWriter& paragraphs, RangeMarkerCursor& markers, ContentControlTracker& controls);

  /// Before a paragraph. Content controls that begin there are opened too, each at its own depth.
  void OpenTablesAt(uint32_t position);
  /// The first character of the next table in the current cell, or outside all tables.
  uint32_t NextTableStart() const;
  /// After a paragraph: closes the cells that end with it, and opens what follows them.
  void CloseCellsAt(uint32_t last) { CloseCells(last, true); }
  /// For cells that reach beyond the block's paragraphs.
  void CloseAllTables() { CloseCells(UINT32_MAX, false); }

  /// Nothing outside tables.
  std::optional<int64_t> CellTextWidth() const;
  /// The instruction of the innermost cell's formula, when the paragraph is all that the cell holds.
  std::optional<std::u16string> FormulaFilling(const BlockParagraph& paragraph) const;

 private:
  struct OpenTable {
    const CTable* table = nullptr;
    CellPlace place;
    std::span<const CTable> nested;  // those still to come

    const ExportTableCell& Cell() const { return table->Row(place.row)[place.column]; }
  };

  std::span<const CTable>& Upcoming() { return open_.empty() ? topLevel_ : open_.back().nested; }
  void BeginTable(const CTable& table);
  void BeginRow();
  void BeginCell();
  void CloseCells(uint32_t last, bool endsInParagraph);
  void MoveToNextCell();
  /// Whether the table that touches the one that `tbl` holds goes on in it.
  bool JoinsNextTable(const CTable& table, xml::Node tbl);
  void ContinueTable(xml::Node tbl);

  const StoryBlock& block_;
  DocumentIds& ids_;
  ContainerStack& containers_;
  ParagraphWriter& paragraphs_;
  RangeMarkerCursor& markers_;
  ContentControlTracker& controls_;
  RowRevisionFinder rowRevisions_;
  std::span<const CTable> topLevel_;  // those still to come
  std::vector<OpenTable> open_;
};

}  // namespace nq::exp

/*
 * Works out the frame against which an object is placed. PageGeometry takes page, text and column
 * widths from a section, and LocateAnchorInBlock adds the paragraph and innermost cell at a text
 * position. The results are plain values that keep no reference to the records.
 */
#include "import/placement/anchor_area.h"

#include <algorithm>

#include "core/measures.h"
#include "core/numbers.h"
#include "core/reversed.h"
#include "hostdoc/format/section_record.h"

namespace nq {
namespace {

/// A nested table is listed after the one that holds it.
const HostCellRecord* FindInnermostCell(const HostTextBlock& block, uint32_t position) {
  // Searching backwards meets an inner table before the one around it, so the first cell that
  // matches is the innermost. A position behind a table matches none of its cells, and the search
  // goes on.
  for (const HostTable& table : Reversed(block.tables)) {
    if (table.cells.empty() || position < table.cells.front().first) continue;
    for (const HostCellRecord& cell : table.cells) {
      if (cell.first <= position && position <= cell.last) return &cell;
    }
  }
  return nullptr;
}

}  // namespace

// A missing percentage counts as 0. For example, 25000 of a length of 8000 is 2000.
int64_t LayoutSpan::Share(std::optional<int32_t> percent) const {
  return MulDiv64(length, percent.value_or(0), kWholePercentage);
}

PageGeometry PageGeometry::OfHeaderFooter(const HostSectionRecord& section) {
  PageGeometry page;
  page.width = section.pageWidth;
  page.height = section.pageHeight;
  page.margins = SaturateSides<int64_t>(section.margins);
  // Margins that together exceed the page leave a width of 0, not a negative one.
  page.textWidth = std::max<int64_t>(page.width - page.margins.left - page.margins.right, 0);
  page.columnWidth = page.textWidth;
  return page;
}

PageGeometry PageGeometry::OfBody(const HostSectionRecord& section) {
  PageGeometry page = OfHeaderFooter(section);
  if (const int64_t count = section.columns.count; count > 1) {
    const bool equal = section.flags.Has(HostSectionFlag::kEqualColumns);
    // With a text width of 9000, two equal columns and a spacing of 720, each is (9000 - 720) / 2
    // = 4140 wide.
    page.columnWidth = equal ? (page.textWidth - (count - 1) * section.columns.equalSpacing) / count : 0;
  }
  return page;
}

AnchorArea LocateAnchorInBlock(const HostTextBlock& block, uint32_t position, const PageGeometry& page) {
  // Positions count from 1, so 0 is taken as the first.
  position = std::max(position, 1u);
  const BlockParagraph* found = block.ParagraphAt(position);
  // The block must have at least one paragraph, since the last one is the fallback.
  const BlockParagraph& paragraph = found ? *found : block.paragraphs.back();
  const HostParaFormatEx& format = block.FormatOf(paragraph);

  AnchorArea area;
  area.paragraphStart = paragraph.first;
  area.atParagraphStart = position == paragraph.first;
  area.rightToLeft = format.flags.Has(HostParaFlag::kRightToLeft);
  area.leftIndent = format.leftIndent;
  area.rightIndent = format.rightIndent;
  area.firstLineIndent = format.firstLineIndent;
  // Holds outside tables; a cell found below replaces it.
  area.text = {0, page.textWidth};

  if (const HostCellRecord* cell = FindInnermostCell(block, position)) {
    const HostCellFormat& cellFormat = block.FormatOf(*cell);
    const int64_t leftInset = cellFormat.borderWidths.left + cellFormat.margins.left;
    const int64_t rightInset = cellFormat.borderWidths.right + cellFormat.margins.right;
    // Insets wider than the cell leave an empty span.
    area.text = {cell->left + leftInset, std::max<int64_t>(cell->width - leftInset - rightInset, 0)};
    area.cell = {leftInset, cellFormat.borderWidths.top + cellFormat.margins.top,
                 cell->first == paragraph.first};
  }
  return area;
}

}  // namespace nq

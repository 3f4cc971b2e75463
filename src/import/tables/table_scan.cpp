/*
 * Answers the look-ahead questions by visiting direct children in document order. Content controls
 * and custom XML are opened at any depth, but a nested table is not, so its rows, cells and
 * paragraphs stay out of the result.
 */
#include "import/tables/table_scan.h"

#include "import/sax/element.h"

namespace nq {
namespace {

// Visits the children of one name, with those that content controls and custom XML wrap.
template <typename Visit>
void ForEachUnwrapped(const Element& parent, El name, Visit& visit) {
  for (const Element& child : parent.Children()) {
    const El childName = child.WordName();
    if (childName == name) {
      visit(child);
    } else if (childName == El::customXml || childName == El::sdt || childName == El::sdtContent) {
      ForEachUnwrapped(child, name, visit);
    }
  }
}

}  // namespace

size_t CountRows(const Element& table) {
  size_t count = 0;
  // The comparison adds 0 or 1 per row.
  auto countRow = [&count](const Element& row) { count += CountCells(row) != 0; };
  ForEachUnwrapped(table, El::tr, countRow);
  return count;
}

size_t CountCells(const Element& row) {
  size_t count = 0;
  auto countCell = [&count](const Element&) { ++count; };
  ForEachUnwrapped(row, El::tc, countCell);
  return count;
}

uint32_t FindLastParagraph(const Element& cell) {
  uint32_t ordinal = 0;
  // Each visit overwrites the ordinal, so the last paragraph in document order remains.
  auto note = [&ordinal](const Element& paragraph) { ordinal = paragraph.Ordinal(); };
  ForEachUnwrapped(cell, El::p, note);
  return ordinal;
}

}  // namespace nq

// Looks ahead in a table: formats depend on which row, cell or paragraph is the last.
#pragma once

#include <cstddef>
#include <cstdint>

namespace nq {

class Element;

/// Rows without cells do not count.
size_t CountRows(const Element& table);
size_t CountCells(const Element& row);
/// The ordinal of the cell's last `w:p`; 0 when it has none of its own.
uint32_t FindLastParagraph(const Element& cell);

}  // namespace nq

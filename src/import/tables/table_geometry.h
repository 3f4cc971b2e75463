// Turns the grid columns of a table's cells into positions and widths.
#pragma once

#include <cstdint>

#include "import/tables/table_model.h"

namespace nq {

/// Aligns the rows of an outermost table within the text, and fits each nested table into its cell. Fails
/// with 9 for a nested row that cannot be made narrow enough.
void LayOutTable(CTbl& table, int32_t textWidth);

}  // namespace nq

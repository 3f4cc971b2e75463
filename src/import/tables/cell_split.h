// Splits a cell into pieces that are merged again, which changes nothing but the number of cells in its row.
#pragma once

#include <cstddef>

#include "import/tables/table_model.h"

namespace nq {

/// Gives the cell at `index`, or the merge that starts there, `count` more cells. Returns the index of the
/// cell after which they were put.
size_t InsertCells(TableRow& row, size_t index, size_t count);

}  // namespace nq

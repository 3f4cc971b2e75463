// Merged cells. The host keeps every cell of a merge, but only the first has text.
#pragma once

#include <vector>

#include "import/tables/table_model.h"

namespace nq {

// Both functions work through the nested tables too, and add the text of the absorbed cells to `erased`, in
// no particular order. The cells' positions stay those of the story until the caller erases that text.

void MergeHorizontalCells(CTbl& table, std::vector<CharRange>& erased);

/// For a table that is laid out. Rows that a merge ties together need equally many cells, in which the merged
/// ones have the same places, so cells are split where that helps. A merge that cannot be made leaves two
/// cells without a border between them.
void ResolveVerticalMerges(CTbl& table, std::vector<CharRange>& erased);

}  // namespace nq

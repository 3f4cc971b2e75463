// Finishes an outermost table with all that is nested in it, and hands it to the story.
#pragma once

#include <cstdint>

#include "import/parts/formula_separators.h"
#include "import/tables/table_model.h"

namespace nq {

class CBlockBuilder;

/// Merges and lays out the cells, erases the text of those that a merge absorbs, and writes the rows.
void FinishTable(CTbl table, CBlockBuilder& builder, int32_t textWidth, const FormulaSeparators& separators);

}  // namespace nq

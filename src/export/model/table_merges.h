// Makes the merge flags of a host table sound, and gives the cells of a merge the sides of its first.
#pragma once

#include "export/model/table_layout.h"

namespace nq::exp {

/// Fails with 9 when a cell continues one above that has other edges.
void NormalizeMergeFlags(CTable& table);

}  // namespace nq::exp

// Turns what a cell, its row and the table's style say into the host's format of that cell.
#pragma once

#include "hostdoc/format/table_record.h"
#include "import/tables/table_style.h"

namespace nq {

/// Where a cell stands. Each side tells whether there is a neighbour on it.
struct CellPlace {
  TableConditions conditions;
  Sides<bool> insideTable;
  Sides<bool> insideBand;  // left and right of the column band, top and bottom of the row band
};

/// For each side the first border that is given: the cell's own, one of the style's cell borders, the
/// table's.
Sides<const BorderSpec*> ResolveCellBorders(const BorderSet& own, const TableStyle& style,
                                            const BorderSet& table, const CellPlace& place);

HostCellFormat BuildCellFormat(const CellProperties& cell, const Sides<const BorderSpec*>& borders,
                               const RowProperties& row, const Theme& theme);

}  // namespace nq

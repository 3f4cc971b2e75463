// The properties of tables, rows and cells. A cell says only what differs from its table.
#pragma once

#include <cstddef>

#include "export/model/document_ids.h"
#include "export/model/story_runs.h"
#include "export/model/table_layout.h"
#include "xml/tree.h"

namespace nq::exp {

/// w:tblPr and w:tblGrid.
void WriteTableProps(xml::Node tbl, const CTable& table);
void WriteRowProps(xml::Node tr, const CTable& table, size_t row, const Revision& revision, DocumentIds& ids);
/// `strings` are the block's.
void WriteCellProps(xml::Node tc, const CTable& table, CellPlace place, const HostStringList& strings);

}  // namespace nq::exp

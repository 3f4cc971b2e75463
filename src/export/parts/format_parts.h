// The parts that define what paragraphs and runs refer to. One that would be empty is left out.
#pragma once

#include "export/format/format_tables.h"
#include "export/parts/export_package.h"

namespace nq::exp {

/// Comes before any story, as it gives the numbered styles their lists. `strings` are the document data's.
void WriteStylesPart(ExportPackage& target, FormatTables& tables, const HostStringList& strings);

// These two come after all stories.
void WriteNumberingPart(ExportPackage& target, const FormatTables& tables);
void WriteFontTable(ExportPackage& target, const ExportFontTable& fonts);

}  // namespace nq::exp

// The children of w:rPr: what a run or a style says differently from its base.
#pragma once

#include "export/format/character_values.h"
#include "export/format/format_tables.h"
#include "xml/tree.h"

namespace nq::exp {

/// Of a run or a paragraph mark. Either style may be null.
void WriteRunProps(xml::Node rPr, const CharacterValues& run, const ExportStyleEntry* paragraphStyle,
                   const ExportStyleEntry* characterStyle, FormatTables& tables);

void WriteStyleRunProps(xml::Node rPr, const ExportStyleEntry& style, FormatTables& tables);

}  // namespace nq::exp

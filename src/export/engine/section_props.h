// w:sectPr: the page, columns and page borders of a section, and the references to its headers and footers.
#pragma once

#include <cstdint>

#include "export/model/export_sections.h"
#include "xml/tree.h"

namespace nq::exp {

/// The relationship numbers of a section's header and footer parts; 0 where it has none of its own.
using HeaderFooterRelations = PerSlot<uint32_t>;

void WriteSectionProperties(xml::Node parent, const ExportSection& section,
                            const HeaderFooterRelations& relations);

}  // namespace nq::exp

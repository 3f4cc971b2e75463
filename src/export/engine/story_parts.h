// The parts that hold stories: the main document, and a part for each header and footer.
#pragma once

#include <span>
#include <vector>

#include "export/engine/export_context.h"
#include "export/engine/section_props.h"
#include "export/engine/story_objects.h"
#include "export/model/export_sections.h"
#include "export/parts/export_package.h"

namespace nq::exp {

/// Returns the relationships from the main part, section by section.
std::vector<HeaderFooterRelations> WriteHeadersFooters(ExportPackage& target, const ExportSections& sections,
                                                       DocumentObjects& objects, ExportContext& context);

void WriteDocumentPart(CDoxPackagePart& mainPart, const ExportSections& sections,
                       std::span<const HeaderFooterRelations> headerRelations, DocumentObjects& objects,
                       ExportContext& context);

}  // namespace nq::exp

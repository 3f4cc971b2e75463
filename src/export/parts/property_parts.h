// The three parts of document properties. One that would be empty is left out.
#pragma once

#include "export/model/document_setup.h"
#include "export/parts/export_package.h"

namespace nq::exp {

void ExportCoreProperties(ExportPackage& target, const DocumentSetup& setup);
void ExportAppProperties(ExportPackage& target, const DocumentSetup& setup);
void ExportCustomProperties(ExportPackage& target, const DocumentSetup& setup);

}  // namespace nq::exp

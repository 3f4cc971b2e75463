// What the fuzz targets of the two entry points hold the filter to. A breach aborts.
#pragma once

#include "qvdocx/qvdocx.h"

namespace nq::fuzz {

void Require(bool holds, const char* what);

/// A success must give a package whose XML is well-formed, and a failure must give nothing.
uint16_t ExportAndCheck(QV_Block document, const QV_Parameters* parameters);

}  // namespace nq::fuzz

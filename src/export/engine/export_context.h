// What all stories of one export share.
#pragma once

#include <cstdint>

#include "export/engine/content_controls.h"
#include "export/format/format_tables.h"
#include "export/model/document_ids.h"
#include "export/model/document_setup.h"

namespace nq::exp {

struct ExportContext {
  const DocumentSetup& setup;
  FormatTables& formats;
  ContentControlWriter& controls;
  DocumentIds ids{};
  uint32_t emptyDropDownCount = 0;
  bool wroteEditableRange = false;
};

}  // namespace nq::exp

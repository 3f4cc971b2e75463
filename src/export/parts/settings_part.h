// The settings part, with the document's protection.
#pragma once

#include "export/model/document_setup.h"
#include "export/parts/export_package.h"

namespace nq::exp {

/// The settings that are known only when all stories are written.
struct StorySettings {
  bool evenAndOddHeaders = false;
  bool bordersDoNotSurroundHeader = false;
  bool bordersDoNotSurroundFooter = false;
  bool editableRangeWritten = false;
};

void ExportSettings(ExportPackage& target, const DocumentSetup& setup, const StorySettings& stories);

}  // namespace nq::exp

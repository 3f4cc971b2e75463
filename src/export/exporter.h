// The driver of the export.
#pragma once

#include <cstdint>

#include "platform/file.h"
#include "platform/memory.h"

namespace nq::exp {

/// What the host passed to QV_Export, untested.
struct ExportArguments {
  platform::BlockHandle document = nullptr;
  platform::FileHandle file = platform::kNoFile;
  platform::BlockHandle* packageSlot = nullptr;
  const void* parameters = nullptr;
  uint32_t* sizeSlot = nullptr;
};

class CExport {
 public:
  explicit CExport(const ExportArguments& arguments);

  void RunExport();
};

}  // namespace nq::exp

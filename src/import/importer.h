// The driver of the import.
#pragma once

#include <cstdint>

#include "platform/file.h"
#include "platform/memory.h"

namespace nq {

/// What the host passed to QV_Import, untested.
struct ImportArguments {
  platform::BlockHandle package = nullptr;
  platform::FileHandle file = platform::kNoFile;
  const void* address = nullptr;
  uint64_t* slot = nullptr;  ///< The host's interface version in, the host document's block out.
  void* parameters = nullptr;
};

class CImport {
 public:
  explicit CImport(const ImportArguments& arguments);

  void RunImport();
};

}  // namespace nq

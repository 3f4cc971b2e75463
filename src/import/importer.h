// The driver of the import.
#pragma once

#include <cstdint>

#include "platform/file.h"
#include "platform/memory.h"
#include "qvdocx/qvdocx.h"

namespace nq {

/// What the host passed to QV_Import, untested.
struct ImportArguments {
  platform::BlockHandle package = nullptr;
  platform::FileHandle file = platform::kNoFile;
  const void* address = nullptr;
  uint64_t* slot = nullptr;  ///< The host's interface version in, the host document's block out.
  QV_Parameters* parameters = nullptr;
};

class CImport {
 public:
  explicit CImport(const ImportArguments& arguments) : arguments_(arguments) {}

  /// Leaves the host document's block in the slot, or fails and leaves the slot empty.
  void RunImport();

 private:
  ImportArguments arguments_;
};

}  // namespace nq

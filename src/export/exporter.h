// The driver of the export.
#pragma once

#include <cstdint>

#include "core/bytes.h"
#include "platform/file.h"
#include "platform/memory.h"
#include "qvdocx/qvdocx.h"

namespace nq {
class ZipWriter;
}

namespace nq::exp {

/// What the host passed to QV_Export, untested.
struct ExportArguments {
  platform::BlockHandle document = nullptr;
  platform::FileHandle file = platform::kNoFile;
  platform::BlockHandle* packageSlot = nullptr;
  const QV_Parameters* parameters = nullptr;
  uint32_t* sizeSlot = nullptr;
};

class CExport {
 public:
  explicit CExport(const ExportArguments& arguments) : arguments_(arguments) {}

  /// A failure before the package is complete leaves the host's file and package slot as they were.
  void RunExport();

 private:
  void ValidateExportParameters(ByteView document) const;
  void DeliverPackage(const ZipWriter& archive) const;
  void StoreSize(uint32_t size) const;

  ExportArguments arguments_;
};

}  // namespace nq::exp

// Any bytes as an archive: every entry either inflates to its stated size or is refused, and an archive that
// names an entry two ways is unreadable as a whole.
#include <cstdlib>

#include "core/error.h"
#include "package/zip_package.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const auto zip = nq::ZipPackage::Open({data, size});
    if (!zip) return 0;
    for (const auto& [name, part] : zip->Entries()) {
      const auto content = part.TryGetData();
      if (content && content->size() != part.Size()) std::abort();
    }
  } catch (const nq::exception& error) {
    if (error.Code() != nq::ErrorCode::kUnreadable) std::abort();
  }
  return 0;
}

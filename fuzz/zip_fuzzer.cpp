// Any bytes as an archive: every entry either inflates to its stated size or is refused.
#include <cstdlib>

#include "package/zip_package.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto zip = nq::ZipPackage::Open({data, size});
  if (!zip) return 0;
  for (const auto& [name, part] : zip->Entries()) {
    const auto content = part.TryGetData();
    if (content && content->size() != part.Size()) std::abort();
  }
  return 0;
}

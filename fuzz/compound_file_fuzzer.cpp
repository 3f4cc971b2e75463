// Any bytes as a compound file: what can be read of it can be written, and then opens with all its entries.
#include <cstdlib>

#include "package/compound_file.h"
#include "package/compound_file_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto file = nq::CompoundFile::Open({data, size});
  if (!file) return 0;
  std::vector<nq::StorageItem> items;
  for (const nq::StorageEntry& entry : file->Entries()) {
    const auto content = entry.isStream ? file->ReadStream(items.size()) : std::nullopt;
    items.push_back({entry, content.value_or(nq::Bytes())});
  }

  const nq::Bytes rewritten = nq::WriteCompoundFile(items);
  const auto again = nq::CompoundFile::Open(rewritten);
  if (!again || again->Entries().size() != items.size()) std::abort();
  return 0;
}

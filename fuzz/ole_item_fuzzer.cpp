// Any bytes as an embedding: an item that the import makes of it is one that the export can read.
#include <cstdlib>

#include "media/metafile.h"
#include "media/ole_item.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  nq::ReadOleItem({data, size});
  const nq::Bytes preview = nq::MakePlaceholderMetafile(1, 1);
  const auto item = nq::MakeOleItem(nq::Bytes(data, data + size), {preview, nq::ContentType::kWmf});
  if (item && !nq::ReadOleItem(*item)) std::abort();
  return 0;
}

// Any bytes as the PNG preview of an embedded object.
#include "media/png.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  nq::ConvertPngToMetafile({data, size});
  return 0;
}

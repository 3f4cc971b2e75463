// Any bytes as the enhanced metafile that previews an embedded object.
#include "media/emf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  nq::EmfToWmf({data, size});
  return 0;
}

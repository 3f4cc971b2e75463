// All of QV_Export, on any bytes as the host document.

#include "core/global_block.h"
#include "round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const nq::CGlobalBlock document(nq::ByteView(data, size));
  const QV_Parameters parameters{.leftMargin = QV_MARGIN_NOT_GIVEN,
                                 .background = QV_NO_BACKGROUND,
                                 .options = size % 4 == 0 ? QV_OPTION_HOST_FORM_FIELDS : QV_OPTION_FIELDS};
  nq::fuzz::ExportAndCheck(document.Handle(), &parameters);
  return 0;
}

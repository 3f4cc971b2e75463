// Any text as a permission string. What parses must be written so that it parses again to the same.

#include "core/text.h"
#include "protection/password.h"
#include "protection/permission_string.h"
#include "round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto record = nq::ParsePermissionString(nq::FromUtf8(nq::AsChars({data, size})));
  if (!record) return 0;
  const auto again = nq::ParsePermissionString(nq::WritePermissionString(*record).View());
  nq::fuzz::Require(again && again->edit == record->edit && again->legacyKey == record->legacyKey &&
                        again->spinCount == record->spinCount,
                    "a written permission string reads back");
  constexpr uint32_t kRoundsWorthWaitingFor = 100;
  if (record->spinCount <= kRoundsWorthWaitingFor) nq::VerifyProtectionPassword(*record, u"Example");
  return 0;
}

// Any text as a permission string. What parses must be written so that it parses again to the same.

#include "core/text.h"
#include "protection/password.h"
#include "protection/permission_string.h"
#include "round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto record = nq::ParsePermissionString(nq::FromUtf8(nq::AsChars({data, size})));
  if (!record) return 0;
  const nq::SecretText written = nq::WritePermissionString(*record);
  const auto again = nq::ParsePermissionString(written.View());
  nq::fuzz::Require(again && again->edit == record->edit && again->legacyKey == record->legacyKey,
                    "a written permission string reads back");
  // A field left empty reads as its default, which may complete the record (a key without a hash gets one);
  // once complete, it reads back as it was written.
  const nq::SecretText completed = nq::WritePermissionString(*again);
  const auto third = nq::ParsePermissionString(completed.View());
  nq::fuzz::Require(third && nq::WritePermissionString(*third).View() == completed.View(),
                    "a completed permission string reads back the same");
  constexpr uint32_t kRoundsWorthWaitingFor = 100;
  if (record->spinCount <= kRoundsWorthWaitingFor) nq::VerifyProtectionPassword(*record, u"Example");
  return 0;
}

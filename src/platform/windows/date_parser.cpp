#include <windows.h>
// OLE Automation needs the types of windows.h.
#include <oleauto.h>

#include <string>

#include "platform/locale.h"

namespace nq::platform {

std::optional<FileTime> ParseDate(uint32_t lcid, std::u16string_view text) {
  std::wstring terminated(text.begin(), text.end());
  DATE date = 0;
  SYSTEMTIME time{};
  if (FAILED(VarDateFromStr(terminated.data(), lcid, 0, &date)) || !VariantTimeToSystemTime(date, &time)) {
    return std::nullopt;
  }
  return ToFileTime({time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond, 0});
}

}  // namespace nq::platform

#include <bit>

#include "platform/calendar.h"
#include "platform/windows/win32.h"

namespace nq::platform {
namespace {

template <class Conversion>
std::optional<FileTime> ChangeClock(FileTime time, Conversion convert) {
  auto fileTime = std::bit_cast<FILETIME>(time);
  SYSTEMTIME before;
  SYSTEMTIME after;
  if (!FileTimeToSystemTime(&fileTime, &before) || !convert(nullptr, &before, &after) ||
      !SystemTimeToFileTime(&after, &fileTime)) {
    return std::nullopt;
  }
  return std::bit_cast<FileTime>(fileTime);
}

}  // namespace

std::optional<FileTime> UtcToLocal(FileTime utc) { return ChangeClock(utc, SystemTimeToTzSpecificLocalTime); }
std::optional<FileTime> LocalToUtc(FileTime local) {
  return ChangeClock(local, TzSpecificLocalTimeToSystemTime);
}

}  // namespace nq::platform

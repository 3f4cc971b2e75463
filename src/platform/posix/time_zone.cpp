#include <ctime>

#include "platform/calendar.h"

namespace nq::platform {
namespace {

constexpr int64_t kSecondsBefore1970 = 11'644'473'600;
constexpr int64_t kSecondsPerDay = 86'400;

time_t ToUnixTime(FileTime time) {
  return static_cast<int64_t>(time / kFileTimeUnitsPerSecond) - kSecondsBefore1970;
}

/// How many seconds the local clock is ahead of UTC at that moment.
int64_t ZoneOffsetAt(time_t utc) {
  tm local{};
  return localtime_r(&utc, &local) ? local.tm_gmtoff : 0;
}

std::optional<FileTime> AddSeconds(FileTime time, int64_t seconds) {
  const FileTime moved = time + seconds * kFileTimeUnitsPerSecond;
  if (time > INT64_MAX || moved > INT64_MAX) return std::nullopt;
  return moved;
}

}  // namespace

std::optional<FileTime> UtcToLocal(FileTime utc) { return AddSeconds(utc, ZoneOffsetAt(ToUnixTime(utc))); }

std::optional<FileTime> LocalToUtc(FileTime local) {
  // On the day that the clocks change, the offset of the day before holds only until they do.
  const time_t clock = ToUnixTime(local);
  return AddSeconds(local, -ZoneOffsetAt(clock - ZoneOffsetAt(clock - kSecondsPerDay)));
}

}  // namespace nq::platform

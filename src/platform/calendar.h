// Time as the host counts it, the calendar, and the system's time zone.
#pragma once

#include <cstdint>
#include <optional>

namespace nq::platform {

/// Units of 100 nanoseconds since the start of 1601.
using FileTime = uint64_t;
inline constexpr FileTime kFileTimeUnitsPerSecond = 10'000'000;

struct CalendarTime {
  int year = 1601;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

/// Nothing for a time of 2^63 or more, which Windows' calendar does not reach.
std::optional<CalendarTime> ToCalendarTime(FileTime time);
/// Nothing for a day that does not exist or lies outside the years 1601 to 30827.
std::optional<FileTime> ToFileTime(const CalendarTime& time);

std::optional<FileTime> UtcToLocal(FileTime utc);
std::optional<FileTime> LocalToUtc(FileTime local);

}  // namespace nq::platform

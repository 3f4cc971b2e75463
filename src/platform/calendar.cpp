/*
 * Converts between counts of 100 nanoseconds and calendar fields by way of chrono's day
 * arithmetic, with no time zone involved. Both directions measure from the start of 1601 and work
 * in whole milliseconds, so a round trip loses anything finer.
 */
#include "platform/calendar.h"

#include <chrono>

namespace nq::platform {
namespace {

namespace chrono = std::chrono;

constexpr chrono::year kFirstYear{1601};
constexpr chrono::year kLastYear{30827};
constexpr chrono::sys_days kFileTimeEpoch = kFirstYear / 1 / 1;
constexpr FileTime kUnitsPerMillisecond = kFileTimeUnitsPerSecond / 1000;

}  // namespace

std::optional<CalendarTime> ToCalendarTime(FileTime time) {
  if (time > INT64_MAX) return std::nullopt;
  // The division drops what is below a millisecond: 15,999 units become 1 ms.
  const auto point = kFileTimeEpoch + chrono::milliseconds(time / kUnitsPerMillisecond);
  const auto midnight = chrono::floor<chrono::days>(point);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss clock(point - midnight);
  return CalendarTime{static_cast<int>(date.year()),
                      static_cast<int>(static_cast<unsigned>(date.month())),
                      static_cast<int>(static_cast<unsigned>(date.day())),
                      static_cast<int>(clock.hours().count()),
                      static_cast<int>(clock.minutes().count()),
                      static_cast<int>(clock.seconds().count()),
                      static_cast<int>(clock.subseconds().count())};
}

std::optional<FileTime> ToFileTime(const CalendarTime& time) {
  const chrono::year_month_day date = chrono::year(time.year) / time.month / time.day;
  // ok() rejects days such as 30 February, which sys_days would otherwise turn into a day in
  // March.
  if (!date.ok() || date.year() < kFirstYear || date.year() > kLastYear) return std::nullopt;
  const chrono::milliseconds elapsed = chrono::sys_days(date) - kFileTimeEpoch + chrono::hours(time.hour) +
                                       chrono::minutes(time.minute) + chrono::seconds(time.second) +
                                       chrono::milliseconds(time.millisecond);
  // For 00:00:00.001 on 2 January 1601, 86,400,001 ms times 10,000 gives 864,000,010,000.
  return elapsed.count() * kUnitsPerMillisecond;
}

}  // namespace nq::platform

// A point in time with the precision at which it was written, and its W3CDTF text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/calendar.h"

namespace nq {

using platform::CalendarTime;
using platform::FileTime;
using platform::kFileTimeUnitsPerSecond;

/// Which clock a time outside a DateTimeValue is read on.
enum class Clock { kUtc, kLocal };

class DateTimeValue {
 public:
  enum class Precision { kYear = 1, kMonth, kDay, kMinute, kSecond, kMillisecond };

  DateTimeValue(FileTime utc, Precision precision) : utc_(utc), precision_(precision) {}

  /// Nothing for a time beyond the calendar. Time 0 is never taken as local.
  static std::optional<DateTimeValue> FromFileTime(FileTime time, Clock clock,
                                                   Precision precision = Precision::kMillisecond);

  FileTime Utc() const { return utc_; }
  std::optional<FileTime> GetFileTime(Clock clock) const;
  Precision GetPrecision() const { return precision_; }

 private:
  FileTime utc_;
  Precision precision_;
};

/// Whether a time of day must be followed by "Z" or an offset.
enum class Zone { kRequired, kOptional };
std::optional<DateTimeValue> ParseW3cDateTime(std::u16string_view text, Zone zone = Zone::kRequired,
                                              Clock clock = Clock::kUtc);

/// At the value's own precision. A time of day ends in "Z" even on the local clock, as Word writes revisions.
std::optional<std::u16string> FormatW3cDateTime(const DateTimeValue& value, Clock clock = Clock::kUtc);
/// To the second and without a zone, whatever the value's precision.
std::optional<std::u16string> FormatW3cDateTimeWithoutZone(const DateTimeValue& value);

}  // namespace nq

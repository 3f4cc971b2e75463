/*
 * Converts between points in time, kept in UTC together with the precision they were written at,
 * and W3CDTF text. When parsing, W3cScanner reads the fields from left to right into a
 * CalendarTime, the platform turns that into a file time, and the local clock and the zone offset
 * are then taken off to reach UTC. Formatting goes the other way through FormatCalendarFields,
 * which stops at the wanted precision. A time that the calendar functions refuse gives nothing
 * instead of a partial result.
 */
#include "core/date_time.h"

#include "core/numbers.h"
#include "core/text.h"

namespace nq {
namespace {

using Precision = DateTimeValue::Precision;

// The 64-bit type also makes the offset arithmetic in ParseW3cDateTime run in 64 bits.
constexpr int64_t kFileTimeUnitsPerMinute = 60 * kFileTimeUnitsPerSecond;

/// Reads the fields of a W3CDTF text in turn. One that is wrong fails the whole text.
class W3cScanner {
 public:
  // Keeps only a view, so the text must outlive the scanner.
  explicit W3cScanner(std::u16string_view text) : rest_(text) {}

  // Must be asked before the fields are used: after a failure the reads go on and return numbers
  // that mean nothing.
  bool Failed() const { return failed_; }

  // The text may end after the year, the month or the day, and where it ends decides the
  // precision. From "T" on, hour and minute are both needed, while seconds and their fraction are
  // optional.
  Precision ReadTime(CalendarTime& time) {
    time.year = Number(4, 9999);
    if (rest_.empty()) return Precision::kYear;
    time.month = After(u'-').Number(2, 12);
    if (rest_.empty()) return Precision::kMonth;
    time.day = After(u'-').Number(2, 31);
    if (rest_.empty()) return Precision::kDay;
    time.hour = After(u'T').Number(2, 23);
    time.minute = After(u':').Number(2, 59);
    // Without a colon the next character is left in place, since it may be the "Z" or the sign
    // that ReadZone expects.
    if (!Take(u':')) return Precision::kMinute;
    time.second = Number(2, 59);
    if (!Take(u'.')) return Precision::kSecond;
    time.millisecond = Milliseconds();
    return Precision::kMillisecond;
  }

  /// How many minutes the time is ahead of UTC.
  int ReadZone(Zone zone) {
    // A missing zone counts as UTC only under kOptional. Under kRequired the empty rest runs on to
    // After, which fails the text.
    if (Take(u'Z') || (rest_.empty() && zone == Zone::kOptional)) return 0;
    const bool isAhead = Take(u'+');
    if (!isAhead) After(u'-');
    const int hours = Number(2, 23);
    const int minutes = hours * 60 + After(u':').Number(2, 59);
    // "+05:30" gives 330 and "-05:30" gives -330.
    return isAhead ? minutes : -minutes;
  }

 private:
  bool Take(char16_t c) {
    if (!rest_.starts_with(c)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // Returns the scanner so that a separator and the number behind it read as one step.
  W3cScanner& After(char16_t separator) {
    if (!Take(separator)) failed_ = true;
    return *this;
  }

  bool AtDigit() const { return !rest_.empty() && IsAsciiDigit(rest_.front()); }

  // On a failure nothing is consumed and 0 is returned, so the callers' loops need no checks of
  // their own.
  int Digit() {
    if (!AtDigit()) {
      failed_ = true;
      return 0;
    }
    const int digit = rest_.front() - u'0';
    rest_.remove_prefix(1);
    return digit;
  }

  // Takes exactly `digits` digits and tests only the upper bound. A month of 00 or a 31st of
  // February passes here and goes on to platform::ToFileTime.
  int Number(int digits, int max) {
    int value = 0;
    while (digits-- > 0) value = value * 10 + Digit();
    if (value > max) failed_ = true;
    return value;
  }

  // At least one digit is needed. "5" gives 500 and "1239" gives 123: after the third digit the
  // weight is 0, so further digits are consumed without effect.
  int Milliseconds() {
    int value = Digit() * 100;
    for (int weight = 10; AtDigit(); weight /= 10) value += Digit() * weight;
    return value;
  }

  std::u16string_view rest_;
  bool failed_ = false;
};

// The comparison in `append` relies on the enumerators of Precision rising from coarse to fine.
// Hour and minute share kMinute, as there is no precision of hours alone.
std::optional<std::u16string> FormatCalendarFields(std::optional<FileTime> fileTime, Precision precision) {
  const std::optional<CalendarTime> time = fileTime ? platform::ToCalendarTime(*fileTime) : std::nullopt;
  if (!time) return std::nullopt;
  std::u16string text = FormatDecimal(time->year, 4);
  const auto append = [&](Precision from, char16_t separator, int value, size_t digits) {
    if (precision >= from) text += Concat(separator, FormatDecimal(value, digits));
  };
  append(Precision::kMonth, u'-', time->month, 2);
  append(Precision::kDay, u'-', time->day, 2);
  append(Precision::kMinute, u'T', time->hour, 2);
  append(Precision::kMinute, u':', time->minute, 2);
  append(Precision::kSecond, u':', time->second, 2);
  append(Precision::kMillisecond, u'.', time->millisecond, 3);
  return text;
}

}  // namespace

std::optional<DateTimeValue> DateTimeValue::FromFileTime(FileTime time, Clock clock, Precision precision) {
  const std::optional<FileTime> utc = clock == Clock::kLocal && time != 0 ? platform::LocalToUtc(time) : time;
  // The way through the calendar and back drops what a CalendarTime cannot hold, so that the value
  // equals what its text will say.
  const std::optional<CalendarTime> calendar = utc ? platform::ToCalendarTime(*utc) : std::nullopt;
  const std::optional<FileTime> wholeMilliseconds = calendar ? platform::ToFileTime(*calendar) : std::nullopt;
  if (!wholeMilliseconds) return std::nullopt;
  // Keeps a needless ".000" out of the text.
  if (precision == Precision::kMillisecond && calendar->millisecond == 0) precision = Precision::kSecond;
  return DateTimeValue(*wholeMilliseconds, precision);
}

// Mirrors FromFileTime: time 0 is not shifted in either direction.
std::optional<FileTime> DateTimeValue::GetFileTime(Clock clock) const {
  return clock == Clock::kLocal && utc_ != 0 ? platform::UtcToLocal(utc_) : utc_;
}

std::optional<DateTimeValue> ParseW3cDateTime(std::u16string_view text, Zone zone, Clock clock) {
  W3cScanner scanner(TrimSpaces(text));
  CalendarTime calendar;
  const Precision precision = scanner.ReadTime(calendar);
  // A text without a time of day has no zone to read.
  const int minutesAhead = precision >= Precision::kMinute ? scanner.ReadZone(zone) : 0;

  std::optional<FileTime> time = scanner.Failed() ? std::nullopt : platform::ToFileTime(calendar);
  if (time && clock == Clock::kLocal) time = platform::LocalToUtc(*time);
  if (!time) return std::nullopt;
  // A time ahead of UTC is later on its own clock, so the offset is subtracted: 10:00+02:00
  // becomes 08:00.
  const int64_t utc = static_cast<int64_t>(*time) - minutesAhead * kFileTimeUnitsPerMinute;
  // An offset can push a time near the start of the range below 0, which is refused.
  if (utc < 0) return std::nullopt;
  return DateTimeValue(utc, precision);
}

std::optional<std::u16string> FormatW3cDateTime(const DateTimeValue& value, Clock clock) {
  std::optional<std::u16string> text = FormatCalendarFields(value.GetFileTime(clock), value.GetPrecision());
  // A date alone takes no zone, just as ParseW3cDateTime reads none after it.
  if (text && value.GetPrecision() >= Precision::kMinute) *text += u'Z';
  return text;
}

std::optional<std::u16string> FormatW3cDateTimeWithoutZone(const DateTimeValue& value) {
  return FormatCalendarFields(value.Utc(), Precision::kSecond);
}

}  // namespace nq

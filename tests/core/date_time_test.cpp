/*
 * Checks dates by parsing a text, formatting the value again and comparing the result. A failed
 * parse becomes the word "refused", so good and bad texts go through the same helper. Dates made
 * from a file time and the form without a zone are checked directly.
 */
#include "core/date_time.h"

#include <gtest/gtest.h>

#include "core/text.h"

namespace nq {
namespace {

std::u16string Rewritten(std::u16string_view text, Zone zone = Zone::kRequired, Clock clock = Clock::kUtc) {
  const std::optional<DateTimeValue> value = ParseW3cDateTime(text, zone, clock);
  return value ? FormatW3cDateTime(*value, clock).value() : u"refused";
}

TEST(Dates, KeepTheirPrecisionAndMoveToUtc) {
  // An offset is subtracted to reach UTC: 01:00 at +02:00 is 23:00 on the day before, here also in
  // the year before. Fractions are cut or padded to three digits, and text after the Z is ignored.
  const std::pair<std::u16string_view, std::u16string_view> cases[] = {
      {u" 2024 ", u"2024"},
      {u"2024-02-29", u"2024-02-29"},
      {u"2024-05-06T07:08Z", u"2024-05-06T07:08Z"},
      {u"2024-05-06T07:08:09.5Z", u"2024-05-06T07:08:09.500Z"},
      {u"2024-05-06T07:08:09.123456789Zx", u"2024-05-06T07:08:09.123Z"},
      {u"2024-01-01T01:00:00+02:00", u"2023-12-31T23:00:00Z"},
      {u"2024-05-06T12:00:00-02:30", u"2024-05-06T14:30:00Z"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Rewritten(text), expected);
}

TEST(Dates, OneWrongFieldFailsTheText) {
  // The last text is well formed, but in UTC it falls an hour before 1601. The one without a Z
  // fails because a zone is required by default.
  for (const char16_t* text : {u"", u"2023-02-29", u"1600-01-01", u"2024-5", u"2024-00", u"2024-05-06T24:00Z",
                               u"2024-05-06T12:00:00", u"2024-05-06T12:00:00.Z", u"1601-01-01T00:00+01:00"}) {
    EXPECT_EQ(Rewritten(text), u"refused") << ToUtf8(text);
  }
}

// CTest runs this in a zone with summer time.
TEST(Dates, LocalTimeComesBackAsItWasWritten) {
  // The two March times lie on either side of the hour that European summer time skips.
  for (const std::u16string text :
       {u"2024-01-15T12:00:00", u"2024-03-31T01:30:00", u"2024-03-31T03:30:00", u"2024-10-27T04:00:00"}) {
    EXPECT_EQ(Rewritten(text, Zone::kOptional, Clock::kLocal), text + u"Z");
  }
}

TEST(Dates, FileTimeCountsFrom1601) {
  // The file time is 11644473600 seconds in units of 100 nanoseconds.
  const auto value = DateTimeValue::FromFileTime(116444736000000000, Clock::kUtc);
  EXPECT_EQ(FormatW3cDateTime(value.value()), u"1970-01-01T00:00:00Z");
  EXPECT_FALSE(DateTimeValue::FromFileTime(UINT64_MAX, Clock::kUtc));
}

TEST(Dates, AMonthAloneIsWrittenOutAsItsFirstDayAtMidnight) {
  EXPECT_EQ(FormatW3cDateTimeWithoutZone(ParseW3cDateTime(u"2024-05").value()), u"2024-05-01T00:00:00");
}

}  // namespace
}  // namespace nq

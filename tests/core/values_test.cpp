/*
 * Checks how texts become numbers, measures and colours, mostly through tables that pair a text
 * with its value or with a refusal. The tables hold the limits of each type, the units and the
 * places where parsers differ in strictness. Arithmetic that could overflow is checked at the
 * extremes, for rounding as well as for range.
 */
#include <gtest/gtest.h>

#include "core/color.h"
#include "core/languages.h"
#include "core/measures.h"
#include "core/numbers.h"
#include "core/text.h"
#include "support/errors.h"

namespace nq {
namespace {

// Having the type of nullopt itself, this compares with an optional of any value type.
constexpr std::nullopt_t kRefused = std::nullopt;

// Results are widened to int64_t so that one kind of table serves signed, unsigned and enumeration
// types. They are compared as optionals, which keeps a parsed 0 apart from a refusal.
template <class Value>
void ExpectParses(std::optional<Value> (*parse)(std::u16string_view),
                  std::initializer_list<std::pair<std::u16string_view, std::optional<int64_t>>> cases) {
  for (const auto& [text, expected] : cases) {
    const std::optional<Value> value = parse(text);
    EXPECT_EQ(value ? std::optional(static_cast<int64_t>(*value)) : kRefused, expected) << ToUtf8(text);
  }
}

TEST(Numbers, WholeTextMustBeOneIntegerInRange) {
  ExpectParses(ParseInt32, {{u"+12", 12},
                            {u"12 ", kRefused},
                            {u"-", kRefused},
                            {u"-2147483648", INT32_MIN},
                            {u"2147483648", kRefused},
                            {u"1234567890123456789012345", kRefused}});
  ExpectParses(ParseUInt8, {{u"-0", 0}, {u"256", kRefused}, {u"-1", kRefused}});
  // This parser wraps where the others refuse: 4294967296 is 2 to the power of 32 and gives 0. It
  // also refuses the -0 that ParseUInt8 accepts.
  ExpectParses(ParseUnsignedDecimal, {{u"4294967296", 0}, {u"+7", 7}, {u"-0", kRefused}});
}

TEST(Numbers, LeadingIntegerStopsAtTheFirstOtherCharacter) {
  EXPECT_EQ(ParseLeadingInt32(u" \t-12abc", Overflow::kWrap), -12);
  // The result is -1 and not the low 32 bits of the number, which would be 1215752191.
  EXPECT_EQ(ParseLeadingInt32(u"99999999999", Overflow::kWrap), -1);
  EXPECT_EQ(ParseLeadingInt32(u"-99999999999999999999999", Overflow::kClamp), INT32_MIN);
}

TEST(Numbers, HexadecimalReadsExactlyItsDigits) {
  EXPECT_EQ(ParseHexValue(u"0", 8), 0u);
  EXPECT_EQ(ParseHexValue(u"FF", 8), kRefused);
  // Ten digits are given and the first eight are read. A text that is too short is refused, except
  // for a lone 0.
  EXPECT_EQ(ParseHexValue(u"0000ffff12", 8), 0xFFFFu);
  // The first eleven characters set bit 10. With a width of twelve the final 2 is read as well and
  // refuses the text.
  EXPECT_EQ(ParseBitString(u"100000000002", 11), 0x400u);
  EXPECT_EQ(ParseBitString(u"100000000002", 12), kRefused);
  // Four digits are read as hexadecimal, so 1033 is 0x1033 and not the decimal number for 0x409.
  ExpectParses(
      ParseLanguageId,
      {{u"0409", 0x409}, {u"1033", 0x1033}, {u"de-DE", 0x407}, {u"no such", kRefused}, {u"", kRefused}});
}

TEST(Numbers, WordBooleansAlsoSayOnAndOff) {
  EXPECT_EQ(OnOffToBool(u"on"), true);
  EXPECT_EQ(OnOffToBool(u"off"), false);
  EXPECT_EQ(OnOffToBool(u"True"), std::nullopt);
  EXPECT_EQ(ParseBoolean(u"on"), std::nullopt);
  EXPECT_EQ(ParseBoolean(u"0"), false);
  EXPECT_EQ(NormalizeOnOff(u"off"), u"false");
  EXPECT_EQ(NormalizeOnOff(u"1"), u"1");
  EXPECT_EQ(NormalizeOnOff(u"yes"), std::nullopt);
}

TEST(Numbers, ScalingRoundsAwayFromZeroAndNeverOverflows) {
  EXPECT_EQ(MulDiv64(-5, 1, 2), -3);
  EXPECT_EQ(MulDiv64(5, 1, -2), -3);
  // The product does not fit in 64 bits although the quotient does, so the intermediate value must
  // be wider. The exact result ends in .5 and is rounded up.
  EXPECT_EQ(MulDiv64(INT64_MAX, 4, 8), INT64_MAX / 2 + 1);
  EXPECT_EQ(MulDiv64(INT64_MIN, 1, -1), INT64_MAX);
  // The 32-bit version reports both a zero divisor and an overflow as -1, while the 64-bit one
  // above clamps to the limit.
  EXPECT_EQ(MulDiv(1, 1, 0), -1);
  EXPECT_EQ(MulDiv(INT32_MAX, 2, 1), -1);
  EXPECT_EQ(Saturate<int16_t>(-1e99), INT16_MIN);
  EXPECT_EQ(test::ErrorOf([] { Narrow<uint16_t>(65536); }), ErrorCode::kFailure);
}

TEST(Measures, UnitsBecomeTheTypesOwn) {
  ExpectParses(ParseTwipsMeasure, {{u"1in", 1440},
                                   {u"0.5in", 720},
                                   {u".5inch", 720},
                                   {u"12.5", 12},
                                   {u"-1in", kRefused},
                                   {u"1.", kRefused},
                                   {u"1px", kRefused},
                                   {u"", kRefused}});
  // -0.4999in is -719.856 twips and rounds to -720, whereas the bare 12.5 above loses its
  // fraction. A bare 4294967295 wraps to -1.
  ExpectParses(ParseSignedTwipsMeasure, {{u"-0.5in", -720}, {u"-0.4999in", -720}, {u"4294967295", -1}});
  ExpectParses(ParseHpsMeasure, {{u"12pt", 24}, {u"24", 24}, {u"24.5", kRefused}});
  ExpectParses(ParseCoordinate, {{u"-2cm", -720000}, {u"27273042316901", kRefused}});
  ExpectParses(ParseLineWidth, {{u"1pt", 12700}, {u"20116801", kRefused}});
  // Percentages are held in thousandths, so 12.5% is 12500, and a number without the sign is taken
  // as thousandths already.
  ExpectParses(
      ParsePercentage,
      {{u"12.5%", 12500}, {u"50000", 50000}, {u"-0.001%", -1}, {u"50%x", 50000}, {u"1.%", kRefused}});
}

TEST(Measures, TooManyDigitsFailInTheWholePartAndAreIgnoredInTheFraction) {
  // The second text has few enough digits for 64 bits, but multiplying it by 914400 units to the
  // inch does not fit.
  ExpectParses(ParseCoordinate, {{u"99999999999999999999in", kRefused},
                                 {u"9999999999999999in", kRefused},
                                 {u"1.50000000000000000000000000001in", 1371600}});
  // 3000000% would be 3000000000 thousandths, more than a signed 32-bit value holds.
  ExpectParses(ParsePercentage, {{u"3000000%", kRefused}, {u"0.50000000000000000000000000001%", 500}});
}

TEST(Colors, TextHasRedFirstAndValuesHaveItLowest) {
  // Red lands in the lowest byte, so FF0000 becomes 0xFF. The five digits 00f00 give pure blue, as
  // 00f would.
  ExpectParses(
      ParseHexColor,
      {{u"auto", 0xFF000000}, {u"FF0000", 0xFF}, {u"#0f0", 0xFF00}, {u"00f00", 0xFF0000}, {u"0", kRefused}});
  EXPECT_EQ(FormatHexRgb(Color{0x004080FF}), u"FF8040");
  EXPECT_EQ(ParseSystemColor(u"windowText"), Color::kBlack);
}

TEST(Colors, HslTruncates) {
  // Half of 255 is 127.5, which is cut to 127 and not rounded to 128.
  EXPECT_EQ(HslToRgb({0, 0, 0.5}), Rgb(127, 127, 127));
  for (const Color color : {Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255)})
    EXPECT_EQ(HslToRgb(RgbToHsl(color)), color);
}

}  // namespace
}  // namespace nq

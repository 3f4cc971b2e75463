/*
 * Parses the lengths, coordinates, angles and percentages that schemas write as text. Most length
 * parsers first try a bare integer in the type's own unit, then fall back to
 * ParseUniversalMeasure, which reads a decimal number with a unit into EMU. The result is
 * converted to twips or half-points where needed, and Within checks the range before narrowing.
 * Nothing is clamped: text that is malformed or out of range gives no value.
 */
#include "core/measures.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/text.h"

namespace nq {
namespace {

// In EMU, equal to 1584 points.
constexpr int32_t kMaxLineWidth = 20116800;

// A unit suffix and its length in EMU.
struct Unit {
  std::u16string_view name;
  int32_t emu;
};
// Whole EMU per unit, so the whole part of a measure converts exactly. pc and pi both mean a pica
// of 12 points.
constexpr Unit kUnits[] = {{u"cm", 360000}, {u"in", kEmuPerInch}, {u"mm", 36000},
                           {u"pc", 152400}, {u"pi", 152400},      {u"pt", kEmuPerPoint}};

// Like TakeDigits, shortens the caller's view by what it has read, so the order of calls is the
// grammar of the text.
bool TakeChar(std::u16string_view& text, char16_t c) {
  if (!text.starts_with(c)) return false;
  text.remove_prefix(1);
  return true;
}

// May return an empty view; whether digits are required is the caller's decision.
std::u16string_view TakeDigits(std::u16string_view& text) {
  const auto count = std::find_if_not(text.begin(), text.end(), IsAsciiDigit) - text.begin();
  const std::u16string_view digits = text.substr(0, count);
  text.remove_prefix(count);
  return digits;
}

/// What follows a decimal point, as numerator over denominator. Digits too small to matter are ignored.
struct DecimalFraction {
  // "25" becomes 25 over 100, and no digits become 0 over 1. The limit of 12 digits keeps both
  // numbers far within 64 bits.
  explicit DecimalFraction(std::u16string_view digits) {
    constexpr size_t kSignificantDigits = 12;
    for (const char16_t digit : digits.substr(0, kSignificantDigits)) {
      numerator = numerator * 10 + (digit - u'0');
      denominator *= 10;
    }
  }

  int64_t numerator = 0;
  int64_t denominator = 1;
};

/// whole * factor + part, or nothing when that is beyond 64 bits.
std::optional<int64_t> ScaleWhole(std::u16string_view wholeDigits, int32_t factor, int64_t part) {
  // No whole digits count as 0, as in ".5in".
  const std::optional<int64_t> whole = wholeDigits.empty() ? 0 : ParseInt64(wholeDigits);
  // Tests by division before multiplying, so the product cannot overflow. `part` must not be
  // negative, or the subtraction itself could.
  if (!whole || *whole > (INT64_MAX - part) / factor) return std::nullopt;
  return *whole * factor + part;
}

std::optional<int64_t> ParseSignedUniversalMeasure(std::u16string_view text, int32_t multiplier) {
  // The sign is taken off here because ParseUniversalMeasure reads magnitudes only. The magnitude
  // is at most INT64_MAX, so negating it cannot overflow.
  const bool negative = TakeChar(text, u'-');
  const std::optional<int64_t> emu = ParseUniversalMeasure(text, multiplier);
  return emu && negative ? -*emu : emu;
}

// Compares before the cast, so a value too large for Result is refused and not cut. Both bounds
// are inclusive, and without explicit ones they are the limits of Result.
template <class Result, class Value>
std::optional<Result> Within(std::optional<Value> value, int64_t min = std::numeric_limits<Result>::min(),
                             int64_t max = std::numeric_limits<Result>::max()) {
  if (!value || *value < min || *value > max) return std::nullopt;
  return static_cast<Result>(*value);
}

std::optional<int64_t> InTwips(std::optional<int64_t> emu) { return emu ? EmuToTwips(*emu) : emu; }

/// Some writers put the unsigned form of a negative number, so only the low 32 bits count.
std::optional<int32_t> ParseLow32Bits(std::u16string_view text) {
  // "4294966576" gives -720, the same as "-720".
  const std::optional<int64_t> value = ParseInt64(text);
  if (!value) return std::nullopt;
  return static_cast<int32_t>(*value);
}

}  // namespace

// `multiplier` is the EMU that one stands for when the number has no unit; with 0 a unit is
// required. "1.5in" gives 914400 + 457200 = 1371600.
std::optional<int64_t> ParseUniversalMeasure(std::u16string_view text, int32_t multiplier) {
  TakeChar(text, u'+');
  const std::u16string_view whole = TakeDigits(text);
  const bool hasPoint = TakeChar(text, u'.');
  // Digits may be missing before the point but something must follow it: ".5in" is read, "5." is
  // not.
  if (hasPoint ? text.empty() : whole.empty()) return std::nullopt;
  const DecimalFraction fraction(TakeDigits(text));

  // Each unit name has two characters, so a shorter rest cannot hold one.
  if (text.size() < 2) {
    if (multiplier == 0) return std::nullopt;
    return ScaleWhole(whole, multiplier, fraction.numerator * multiplier / fraction.denominator);
  }
  for (const Unit& unit : kUnits) {
    if (!text.starts_with(unit.name)) continue;
    // The fraction is scaled apart from the whole part, so no floating point is involved.
    return ScaleWhole(whole, unit.emu, MulDiv64(fraction.numerator, unit.emu, fraction.denominator));
  }
  return std::nullopt;
}

std::optional<int32_t> ParseUniversalMeasureTwips(std::u16string_view text, int32_t multiplier) {
  return Within<int32_t>(InTwips(ParseSignedUniversalMeasure(text, multiplier)));
}

// "240" and "12pt" both give 240. A bare number with a fraction fails the first reading and is
// still taken as twips through kEmuPerTwip.
std::optional<uint32_t> ParseTwipsMeasure(std::u16string_view text) {
  if (const auto twips = ParseUnsignedDecimal(text)) return twips;
  return Within<uint32_t>(InTwips(ParseUniversalMeasure(text, kEmuPerTwip)));
}

// The bare form keeps its low 32 bits, while a measure with a unit must fit into 32 bits.
std::optional<int32_t> ParseSignedTwipsMeasure(std::u16string_view text) {
  if (const auto twips = ParseLow32Bits(text)) return twips;
  return ParseUniversalMeasureTwips(text, kEmuPerTwip);
}

std::optional<uint32_t> ParseHpsMeasure(std::u16string_view text) {
  if (const auto halfPoints = ParseUnsignedDecimal(text)) return halfPoints;
  const auto twips = Within<uint32_t>(InTwips(ParseUniversalMeasure(text)));
  // "12pt" is 240 twips and so 24 half-points. The division drops any smaller remainder.
  return twips ? *twips / kTwipsPerHalfPoint : twips;
}

std::optional<int32_t> ParseSignedHpsMeasure(std::u16string_view text) {
  if (const auto halfPoints = ParseLow32Bits(text)) return halfPoints;
  const auto twips = ParseUniversalMeasureTwips(text);
  return twips ? *twips / kTwipsPerHalfPoint : twips;
}

std::optional<int64_t> ParseCoordinate(std::u16string_view text) {
  // A bare number is in EMU. Once it parses, its range decides, and the reading with units is not
  // tried.
  if (const auto emu = ParseInt64(text)) return Within<int64_t>(emu, kMinCoordinate, kMaxCoordinate);
  return ParseSignedUniversalMeasure(text, 0);
}

std::optional<int32_t> ParseCoordinate32(std::u16string_view text) {
  // A bare number beyond 32 bits gives nothing in the end, because the multiplier of 0 below
  // insists on a unit.
  if (const auto emu = ParseInt32(text)) return emu;
  return Within<int32_t>(ParseSignedUniversalMeasure(text, 0));
}

// Takes a bare EMU count only. ParsePositiveCoordinate32 also takes units.
std::optional<int64_t> ParsePositiveCoordinate(std::u16string_view text) {
  return Within<int64_t>(ParseInt64(text), 0, kMaxCoordinate);
}

std::optional<int32_t> ParsePositiveCoordinate32(std::u16string_view text) {
  return Within<int32_t>(ParseCoordinate32(text), 0);
}

std::optional<int32_t> ParseLineWidth(std::u16string_view text) {
  // Takes the same forms as ParseCoordinate32, with 0 and the maximum both allowed.
  return Within<int32_t>(ParseCoordinate32(text), 0, kMaxLineWidth);
}

std::optional<int32_t> ParsePositiveFixedAngle(std::u16string_view text) {
  // A full circle is within the range and is not folded back to 0.
  return Within<int32_t>(ParseInt32(text), 0, kFullCircle);
}

// Stricter than a measure: digits are needed before the point, and after it if there is one, so
// ".5%" and "5.%" fail. "12.5%" gives twelve and a half times kOnePercent.
std::optional<int32_t> ParsePercentForm(std::u16string_view text) {
  constexpr int32_t kOnePercent = kWholePercentage / 100;
  const bool negative = TakeChar(text, u'-');
  const std::u16string_view whole = TakeDigits(text);
  const bool hasPoint = TakeChar(text, u'.');
  const std::u16string_view decimals = TakeDigits(text);
  if (whole.empty() || (hasPoint && decimals.empty()) || !text.starts_with(u'%')) return std::nullopt;

  const DecimalFraction fraction(decimals);
  const auto value =
      ScaleWhole(whole, kOnePercent, MulDiv64(fraction.numerator, kOnePercent, fraction.denominator));
  // The sign is applied last, as ScaleWhole works on magnitudes.
  return Within<int32_t>(value && negative ? -*value : value);
}

// A bare integer is already in the fine unit of the result, so "50" is not the same as "50%".
std::optional<int32_t> ParsePercentage(std::u16string_view text) {
  if (const auto thousandths = ParseInt32(text)) return thousandths;
  return ParsePercentForm(text);
}

std::optional<int32_t> ParseFixedPercentage(std::u16string_view text) {
  return Within<int32_t>(ParsePercentage(text), -kWholePercentage, kWholePercentage);
}

std::optional<int32_t> ParsePositiveFixedPercentage(std::u16string_view text) {
  return Within<int32_t>(ParsePercentage(text), 0, kWholePercentage);
}

std::optional<int32_t> ParsePositivePercentage(std::u16string_view text) {
  return Within<int32_t>(ParsePercentage(text), 0);
}

// The kind records which form was written, because the number alone does not tell a percentage
// from a plain value.
std::optional<Measurement> ParseNumberOrPercent(std::u16string_view text) {
  if (const auto number = ParseLow32Bits(text)) return Measurement{*number, Measurement::Kind::kNumber};
  if (const auto percentage = ParsePercentForm(text))
    return Measurement{*percentage, Measurement::Kind::kPercentage};
  return std::nullopt;
}

std::optional<Measurement> ParseMeasurementOrPercent(std::u16string_view text) {
  if (const auto measurement = ParseNumberOrPercent(text)) return measurement;
  // Whole numbers were taken above as kNumber, so this serves numbers with a unit and bare ones
  // with a fraction.
  const auto twips = ParseUniversalMeasureTwips(text, kEmuPerTwip);
  if (!twips) return std::nullopt;
  return Measurement{*twips, Measurement::Kind::kTwips};
}

}  // namespace nq

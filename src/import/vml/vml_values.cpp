#include "import/vml/vml_values.h"

#include <algorithm>
#include <cmath>

#include "core/measures.h"
#include "core/numbers.h"
#include "core/text.h"

namespace nq {
namespace {

bool TakeChar(std::u16string_view& text, char16_t c) {
  if (!text.starts_with(c)) return false;
  text.remove_prefix(1);
  return true;
}

std::u16string_view TakeDigits(std::u16string_view& text) {
  const std::u16string_view digits(text.begin(), std::find_if_not(text.begin(), text.end(), IsAsciiDigit));
  text.remove_prefix(digits.size());
  return digits;
}

/// -1 or 1.
int32_t TakeSign(std::u16string_view& text) {
  if (TakeChar(text, u'-')) return -1;
  TakeChar(text, u'+');
  return 1;
}

/// The next item of a list whose items are separated by commas or blanks.
std::u16string_view TakeListItem(std::u16string_view& text) {
  text = TrimSpaces(text);
  const std::u16string_view item = text.substr(0, text.find_first_of(u", "));
  text = TrimSpaces(text.substr(item.size()));
  TakeChar(text, u',');
  return item;
}

/// `digits` * 10^`exponent`. The two stay apart because 467.55 has no exact binary form, and 467.55pt has to
/// come out as 9351 twips and not as a trifle less.
struct DecimalNumber {
  double digits = 0;
  double exponent = 0;

  double Times(double numerator, double denominator = 1) const {
    if (digits == 0) return 0;
    const double power = std::pow(10.0, std::abs(exponent));
    return exponent < 0 ? digits * numerator / (denominator * power)
                        : digits * numerator * power / denominator;
  }
};

DecimalNumber TakeDecimalNumber(std::u16string_view& text) {
  constexpr size_t kMaxDecimals = 9;
  DecimalNumber number;
  const auto append = [&number](std::u16string_view digits) {
    for (const char16_t digit : digits) number.digits = number.digits * 10 + (digit - u'0');
  };
  append(TakeDigits(text));
  if (TakeChar(text, u'.')) {
    const std::u16string_view decimals = TakeDigits(text).substr(0, kMaxDecimals);
    append(decimals);
    number.exponent = -static_cast<double>(decimals.size());
  }
  return number;
}

/// Takes nothing from the "e" of a unit.
double TakeExponent(std::u16string_view& text) {
  std::u16string_view rest = text;
  if (!TakeChar(rest, u'e') && !TakeChar(rest, u'E')) return 0;
  const double sign = TakeSign(rest);
  const std::u16string_view digits = TakeDigits(rest);
  if (digits.empty()) return 0;
  text = rest;
  return sign * ParseLeadingInt32(digits, Overflow::kClamp);
}

double InTwips(const DecimalNumber& number, std::u16string_view unit, int32_t dpi, BareNumber bareNumber) {
  constexpr double kTenthMillimetresPerInch = 254;
  constexpr double kPointsPerPica = 12;
  if (bareNumber == BareNumber::kCoordinate) return std::round(number.Times(1));
  if (unit.empty() && bareNumber == BareNumber::kEmu) return std::round(number.Times(1, kEmuPerTwip));
  if (unit == u"pt") return std::trunc(number.Times(kTwipsPerPoint));
  if (unit == u"in") return std::trunc(number.Times(kTwipsPerInch));
  if (unit == u"pc") return std::trunc(number.Times(kPointsPerPica * kTwipsPerPoint));
  if (unit == u"cm") return std::round(number.Times(100 * kTwipsPerInch, kTenthMillimetresPerInch));
  if (unit == u"mm") return std::round(number.Times(10 * kTwipsPerInch, kTenthMillimetresPerInch));
  if (unit == u"px" && dpi != 0) return std::round(number.Times(kTwipsPerInch, dpi));
  return 0;
}

}  // namespace

int32_t ParseLengthWithUnit(std::u16string_view text, int32_t dpi, BareNumber bareNumber) {
  const int32_t sign = TakeSign(text);
  DecimalNumber number = TakeDecimalNumber(text);
  number.exponent += TakeExponent(text);
  return Saturate<int32_t>(sign * InTwips(number, text, dpi, bareNumber));
}

std::optional<int32_t> ParseVmlFraction(std::u16string_view text) {
  constexpr double kWhole = 0x10000;
  text = TrimSpaces(text);
  const size_t firstDigit = text.starts_with(u'.') ? 1 : 0;
  if (firstDigit == text.size() || !IsAsciiDigit(text[firstDigit])) return std::nullopt;
  const DecimalNumber number = TakeDecimalNumber(text);
  const bool isFixedPoint = number.exponent == 0 && text.starts_with(u'f');
  return static_cast<int32_t>(std::min(std::round(number.Times(isFixedPoint ? 1 : kWhole)), kWhole));
}

std::optional<Color> ParseVmlColor(std::u16string_view text) {
  text = TrimSpaces(text.substr(0, text.find(u'[')));
  if (text.starts_with(u'#')) return ParseHexRgb(text);
  const auto basic = ParseBasicColor(text);
  return basic ? basic : ParseSystemColorNoCase(text);
}

std::optional<bool> ParseVmlBoolean(std::u16string_view text) {
  if (text == u"t" || text == u"true") return true;
  if (text == u"f" || text == u"false") return false;
  return std::nullopt;
}

std::array<int32_t, 2> ParseVmlNumberPair(std::u16string_view text) {
  std::array<int32_t, 2> pair;
  for (int32_t& number : pair) number = ParseLeadingInt32(TakeListItem(text), Overflow::kClamp);
  return pair;
}

Sides<int32_t> ParseVmlInset(std::u16string_view text, int32_t dpi, Sides<int32_t> defaults) {
  Sides<int32_t> insets = defaults;
  for (int32_t* inset : {&insets.left, &insets.top, &insets.right, &insets.bottom}) {
    const std::u16string_view item = TakeListItem(text);
    if (!item.empty()) *inset = std::max(ParseLengthWithUnit(item, dpi, BareNumber::kNothing), 0);
  }
  return insets;
}

}  // namespace nq

#include "core/numbers.h"

#include <algorithm>

#include "core/text.h"

namespace nq {
namespace {

__extension__ using Int128 = __int128;

/// Takes a leading sign off the text and says whether it was a minus.
bool TakeSign(std::u16string_view& text) {
  const bool negative = text.starts_with(u'-');
  if (negative || text.starts_with(u'+')) text.remove_prefix(1);
  return negative;
}

template <class Integer>
std::optional<Integer> ParseInRange(std::u16string_view text) {
  const std::optional<int64_t> value = ParseInt64(text);
  if (!value || !std::in_range<Integer>(*value)) return std::nullopt;
  return static_cast<Integer>(*value);
}

/// Each of the first `digits` characters, a digit below `radix`, is multiplied by `weight` and fills `bits`
/// bits.
std::optional<uint32_t> PackDigits(std::u16string_view text, size_t digits, uint8_t radix, int bits,
                                   uint32_t weight) {
  if (digits == 0 || text.size() < digits) return std::nullopt;
  uint32_t value = 0;
  for (const char16_t c : text.substr(0, digits)) {
    const std::optional<uint8_t> digit = HexDigitValue(c);
    if (!digit || *digit >= radix) return std::nullopt;
    value = value << bits | *digit * weight;
  }
  return value;
}

std::u16string FormatDigits(uint64_t value, unsigned radix, size_t minDigits) {
  std::u16string text;
  for (; value != 0 || text.size() < minDigits; value /= radix) text += u"0123456789ABCDEF"[value % radix];
  std::reverse(text.begin(), text.end());
  return text;
}

}  // namespace

int64_t MulDiv64(int64_t a, int64_t b, int64_t c) {
  if (c == 0) return 0;
  const Int128 product = Int128{a} * b;
  const Int128 half = (c < 0 ? -Int128{c} : Int128{c}) / 2;
  const Int128 quotient = (product < 0 ? product - half : product + half) / c;
  return static_cast<int64_t>(std::clamp<Int128>(quotient, INT64_MIN, INT64_MAX));
}

int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
  const int64_t result = MulDiv64(a, b, c);
  return c != 0 && std::in_range<int32_t>(result) ? static_cast<int32_t>(result) : -1;
}

std::optional<int8_t> ParseInt8(std::u16string_view text) { return ParseInRange<int8_t>(text); }
std::optional<uint8_t> ParseUInt8(std::u16string_view text) { return ParseInRange<uint8_t>(text); }
std::optional<int32_t> ParseInt32(std::u16string_view text) { return ParseInRange<int32_t>(text); }
std::optional<uint32_t> ParseUInt32(std::u16string_view text) { return ParseInRange<uint32_t>(text); }

std::optional<int64_t> ParseInt64(std::u16string_view text) {
  const bool negative = TakeSign(text);
  if (text.empty()) return std::nullopt;
  int64_t magnitude = 0;
  for (const char16_t c : text) {
    if (!IsAsciiDigit(c) || magnitude > (INT64_MAX - (c - u'0')) / 10) return std::nullopt;
    magnitude = magnitude * 10 + (c - u'0');
  }
  return negative ? -magnitude : magnitude;
}

std::optional<uint32_t> ParseUnsignedDecimal(std::u16string_view text) {
  if (TakeSign(text) || text.empty()) return std::nullopt;
  uint32_t value = 0;
  for (const char16_t c : text) {
    if (!IsAsciiDigit(c)) return std::nullopt;
    value = value * 10 + (c - u'0');
  }
  return value;
}

int32_t ParseLeadingInt32(std::u16string_view text, Overflow overflow) {
  text.remove_prefix(std::min(text.find_first_not_of(u" \t"), text.size()));
  const bool negative = TakeSign(text);
  int64_t magnitude = 0;
  for (size_t i = 0; i < text.size() && IsAsciiDigit(text[i]) && magnitude <= UINT32_MAX; ++i) {
    magnitude = magnitude * 10 + (text[i] - u'0');
  }
  const int64_t value = negative ? -magnitude : magnitude;
  if (overflow == Overflow::kClamp) return Saturate<int32_t>(value);
  return magnitude > UINT32_MAX ? -1 : static_cast<int32_t>(value);
}

std::optional<uint8_t> HexDigitValue(char16_t c) {
  if (IsAsciiDigit(c)) return c - u'0';
  const char16_t letter = ToLowerAscii(c);
  if (letter >= u'a' && letter <= u'f') return letter - u'a' + 10;
  return std::nullopt;
}

std::optional<uint32_t> ParseHexValue(std::u16string_view text, size_t digits) {
  if (digits > 0 && text == u"0") return 0;
  return PackDigits(text, digits, 16, 4, 1);
}

std::optional<uint32_t> ParseShortHexValue(std::u16string_view text, size_t digits) {
  return PackDigits(text, digits, 16, 8, 0x11);
}

std::optional<uint32_t> ParseBitString(std::u16string_view text, size_t digits) {
  return PackDigits(text, digits, 2, 1, 1);
}

std::optional<bool> ParseBoolean(std::u16string_view text) {
  if (text == u"1" || text == u"true") return true;
  if (text == u"0" || text == u"false") return false;
  return std::nullopt;
}

std::optional<bool> OnOffToBool(std::u16string_view text) {
  if (text == u"on") return true;
  if (text == u"off") return false;
  return ParseBoolean(text);
}

std::optional<std::u16string_view> NormalizeOnOff(std::u16string_view text) {
  if (ParseBoolean(text).has_value()) return text;
  const std::optional<bool> on = OnOffToBool(text);
  if (!on.has_value()) return std::nullopt;
  return *on ? u"true" : u"false";
}

std::u16string FormatDecimal(int64_t value, size_t minDigits) {
  const auto bits = static_cast<uint64_t>(value);
  return value < 0 ? Concat(u'-', FormatDigits(0 - bits, 10, minDigits)) : FormatDigits(bits, 10, minDigits);
}

std::u16string FormatHex(uint32_t value, size_t minDigits) { return FormatDigits(value, 16, minDigits); }

std::u16string FormatPanose(std::span<const uint8_t, 10> panose) {
  std::u16string text;
  for (const uint8_t byte : panose) text += FormatHex(byte, 2);
  return text;
}

}  // namespace nq

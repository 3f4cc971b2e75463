// Integers: narrowing, rounded scaling, and reading and writing them as text.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/error.h"

namespace nq {

/// A count or an id as the narrower type that a record gives it; fails the conversion when it does not fit.
template <std::integral To, std::integral From>
constexpr To Narrow(From value) {
  if (!std::in_range<To>(value)) ThrowError(ErrorCode::kFailure);
  return static_cast<To>(value);
}

/// The nearest value that `To` can hold. A floating-point value is cut toward zero, and NaN gives 0.
template <std::integral To, class From>
constexpr To Saturate(From value) {
  using Limits = std::numeric_limits<To>;
  if constexpr (std::floating_point<From>) {
    if (value >= static_cast<From>(Limits::max())) return Limits::max();
    if (value > static_cast<From>(Limits::min())) return static_cast<To>(value);
    return value <= 0 ? Limits::min() : 0;
  } else {
    if (std::cmp_less(value, Limits::min())) return Limits::min();
    return std::cmp_greater(value, Limits::max()) ? Limits::max() : static_cast<To>(value);
  }
}

/// a * b / c, rounded half away from zero and saturated; 0 when c is 0.
/// The room for a list of `size` entries that needs `needed` more. A list doubles while it is small; a long
/// one grows by an eighth, so that it leaves little room unused and its growth copies little beside it.
constexpr size_t GrownCapacity(size_t size, size_t needed) {
  constexpr size_t kDoublingUpTo = size_t{1} << 20;
  return size + std::max(needed, size < kDoublingUpTo ? size : size / 8);
}

int64_t MulDiv64(int64_t a, int64_t b, int64_t c);
/// a * b / c, rounded half away from zero; -1 when c is 0 or the result does not fit, as on Windows.
int32_t MulDiv(int32_t a, int32_t b, int32_t c);

// The whole text must be one optional sign and decimal digits, and the value must fit.
std::optional<int8_t> ParseInt8(std::u16string_view text);
std::optional<uint8_t> ParseUInt8(std::u16string_view text);
std::optional<int32_t> ParseInt32(std::u16string_view text);
std::optional<uint32_t> ParseUInt32(std::u16string_view text);
std::optional<int64_t> ParseInt64(std::u16string_view text);
/// An optional "+" and digits, modulo 2^32.
std::optional<uint32_t> ParseUnsignedDecimal(std::u16string_view text);

enum class Overflow { kWrap, kClamp };
/// The number that the text starts with after blanks and tabs, or 0. Unclamped, one beyond 32 bits is -1.
int32_t ParseLeadingInt32(std::u16string_view text, Overflow overflow);

std::optional<uint8_t> HexDigitValue(char16_t c);
/// The first `digits` characters as hexadecimal; of shorter texts only "0" is accepted.
std::optional<uint32_t> ParseHexValue(std::u16string_view text, size_t digits);
/// The first `digits` characters as hexadecimal digits that each stand for a byte: "ab" is 0xAABB.
std::optional<uint32_t> ParseShortHexValue(std::u16string_view text, size_t digits);
/// The first `digits` characters as bits, the highest first.
std::optional<uint32_t> ParseBitString(std::u16string_view text, size_t digits);

/// xsd:boolean: "0", "1", "false" or "true".
std::optional<bool> ParseBoolean(std::u16string_view text);
/// ST_OnOff: xsd:boolean, "off" or "on".
std::optional<bool> OnOffToBool(std::u16string_view text);
/// An ST_OnOff text as xsd:boolean spells it.
std::optional<std::u16string_view> NormalizeOnOff(std::u16string_view text);

/// Pads with zeros to at least `minDigits` digits.
std::u16string FormatDecimal(int64_t value, size_t minDigits = 1);
/// Upper-case hexadecimal, padded with zeros to at least `minDigits` digits.
std::u16string FormatHex(uint32_t value, size_t minDigits);
inline std::u16string FormatHex4(uint16_t value) { return FormatHex(value, 4); }
inline std::u16string FormatHex8(uint32_t value) { return FormatHex(value, 8); }
std::u16string FormatPanose(std::span<const uint8_t, 10> panose);

}  // namespace nq

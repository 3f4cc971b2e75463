// Small operations on UTF-16 text. Case is folded for ASCII letters only unless a function says otherwise.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace nq {

constexpr bool IsAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
constexpr bool IsAsciiUpper(char16_t c) { return c >= u'A' && c <= u'Z'; }
constexpr bool IsAsciiLower(char16_t c) { return c >= u'a' && c <= u'z'; }
constexpr bool IsAsciiLetter(char16_t c) { return IsAsciiUpper(c) || IsAsciiLower(c); }
constexpr char16_t ToLowerAscii(char16_t c) { return IsAsciiUpper(c) ? c - u'A' + u'a' : c; }
constexpr char16_t ToUpperAscii(char16_t c) { return IsAsciiLower(c) ? c - u'a' + u'A' : c; }

constexpr bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
constexpr bool IsSurrogate(char16_t c) { return IsHighSurrogate(c) || IsLowSurrogate(c); }
constexpr bool IsSurrogatePairAt(std::u16string_view text, size_t i) {
  return i + 1 < text.size() && IsHighSurrogate(text[i]) && IsLowSurrogate(text[i + 1]);
}

std::u16string ToLowerAscii(std::u16string_view text);
std::u16string ToUpperAscii(std::u16string_view text);
/// The upper case of any character, as the system has it.
char16_t CharToUpper(char16_t c);

bool EqualNoCase(std::u16string_view a, std::u16string_view b);
bool StartsWithNoCase(std::u16string_view text, std::u16string_view prefix);
bool EndsWithNoCase(std::u16string_view text, std::u16string_view suffix);

/// Without leading and trailing U+0020; tabs stay.
std::u16string_view TrimSpaces(std::u16string_view text);
/// The text before the first NUL.
std::u16string_view UpToNul(std::u16string_view text);
/// At most `length` units, without splitting a surrogate pair.
std::u16string_view Truncate(std::u16string_view text, size_t length);

std::u16string ReplaceChar(std::u16string_view text, char16_t from, char16_t to);
std::u16string ReplaceAllText(std::u16string_view text, std::u16string_view from, std::u16string_view to);
inline std::u16string TabsToCommas(std::u16string_view text) { return ReplaceChar(text, u'\t', u','); }
inline std::u16string CommasToTabs(std::u16string_view text) { return ReplaceChar(text, u',', u'\t'); }

/// The pieces, one after the other.
template <class... Pieces>
std::u16string Concat(const Pieces&... pieces) {
  std::u16string joined;
  ((joined += pieces), ...);
  return joined;
}
/// `base` followed by `number` in decimal.
std::u16string MakeUniqueName(std::u16string_view base, uint32_t number);

/// Each byte as the character of that number; for ASCII and Latin-1.
std::u16string Widen(std::string_view text);
/// What stands for a character that could not be read.
inline constexpr char16_t kReplacementCharacter = 0xFFFD;

/// Malformed input gives U+FFFD.
std::u16string FromUtf8(std::string_view text);
/// Writes the UTF-16 form to `out`, which has room for `text.size()` units, and returns its length.
size_t DecodeUtf8(std::string_view text, char16_t* out);
/// A lone surrogate gives U+FFFD.
std::string ToUtf8(std::u16string_view text);
/// Writes one to four bytes and returns their number.
size_t EncodeUtf8(char32_t codePoint, char* out);
constexpr char32_t CombineSurrogates(char16_t high, char16_t low) {
  return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

struct TextHash {
  using is_transparent = void;
  size_t operator()(std::u16string_view text) const { return std::hash<std::u16string_view>()(text); }
};
/// A hash map with text keys that `find` and `contains` search by view, without a copy.
template <class Value>
using TextMap = std::unordered_map<std::u16string, Value, TextHash, std::equal_to<>>;

}  // namespace nq

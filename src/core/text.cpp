/*
 * Compares, trims, cuts and replaces UTF-16 text and converts it to and from UTF-8. The trimming
 * and cutting functions return views into their argument, so its characters must outlive the
 * result, while the replacing and converting ones build new strings. Decoding takes one sequence
 * at a time off the front of a view and puts U+FFFD where a sequence is malformed, so bad input
 * never stops a conversion.
 */
#include "core/text.h"

#include <algorithm>
#include <bit>

#include "core/numbers.h"
#include "platform/locale.h"

namespace nq {
namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;

/// Takes one sequence of two to four bytes off the text.
char32_t TakeUtf8Sequence(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  // The leading one bits give the sequence length: 0xC3 has two, 0xE2 three. A stray continuation
  // byte has one and 0xF8 has five, so both are refused below after a single byte is taken.
  const int length = std::countl_one(lead);
  text.remove_prefix(1);
  if (length < 2 || length > 4) return kReplacementCharacter;

  // Keeps the payload bits of the lead byte: five for length 2, four for 3, three for 4.
  char32_t codePoint = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
    // The byte that breaks the sequence stays in the text and is decoded next: E2 41 gives U+FFFD
    // and then "A".
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
    codePoint = codePoint << 6 | (text.front() & 0x3F);
  }
  // Refuses code points written longer than needed: C0 80 decodes to 0, below the 0x80 that two
  // bytes must reach.
  constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  return codePoint >= kLeastOfLength[length] && codePoint <= kLastCodePoint ? codePoint
                                                                            : kReplacementCharacter;
}

}  // namespace

std::u16string ToLowerAscii(std::u16string_view text) {
  std::u16string lower(text);
  for (char16_t& c : lower) c = ToLowerAscii(c);
  return lower;
}

std::u16string ToUpperAscii(std::u16string_view text) {
  std::u16string upper(text);
  for (char16_t& c : upper) c = ToUpperAscii(c);
  return upper;
}

// The system is asked only about characters above "z".
char16_t CharToUpper(char16_t c) { return c <= u'z' ? ToUpperAscii(c) : platform::UpperCase(c); }

bool EqualNoCase(std::u16string_view a, std::u16string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char16_t x, char16_t y) { return ToLowerAscii(x) == ToLowerAscii(y); });
}

bool StartsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
  // substr stops at the end of the text, so a text shorter than the prefix compares as unequal.
  return EqualNoCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithNoCase(std::u16string_view text, std::u16string_view suffix) {
  return text.size() >= suffix.size() && EqualNoCase(text.substr(text.size() - suffix.size()), suffix);
}

std::u16string_view TrimSpaces(std::u16string_view text) {
  while (text.starts_with(u' ')) text.remove_prefix(1);
  while (text.ends_with(u' ')) text.remove_suffix(1);
  return text;
}

std::u16string_view UpToNul(std::u16string_view text) { return text.substr(0, text.find(u'\0')); }

std::u16string_view Truncate(std::u16string_view text, size_t length) {
  // Gives up one more unit when the cut would fall between the halves of a pair. Testing for 0
  // first keeps length - 1 from wrapping round.
  return text.substr(0, length > 0 && IsSurrogatePairAt(text, length - 1) ? length - 1 : length);
}

std::u16string ReplaceChar(std::u16string_view text, char16_t from, char16_t to) {
  std::u16string replaced(text);
  std::replace(replaced.begin(), replaced.end(), from, to);
  return replaced;
}

std::u16string ReplaceAllText(std::u16string_view text, std::u16string_view from, std::u16string_view to) {
  std::u16string replaced;
  // An empty `from` would be found at 0 without end, so it replaces nothing. The search goes on
  // behind each match and never sees inserted text, so "a" can become "aa".
  for (size_t at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
    replaced.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  replaced += text;
  return replaced;
}

std::u16string MakeUniqueName(std::u16string_view base, uint32_t number) {
  return Concat(base, FormatDecimal(number));
}

std::u16string Widen(std::string_view text) {
  std::u16string wide(text.size(), u'\0');
  // Through uint8_t, because a signed char would turn 0xE9 into 0xFFE9.
  std::transform(text.begin(), text.end(), wide.begin(), [](char c) { return static_cast<uint8_t>(c); });
  return wide;
}

// The output never has more units than the input has bytes: four bytes make at most two units, and
// each U+FFFD uses up at least one byte.
size_t DecodeUtf8(std::string_view text, char16_t* out) {
  size_t length = 0;
  while (!text.empty()) {
    if (const auto byte = static_cast<uint8_t>(text.front()); byte < 0x80) {
      out[length++] = byte;
      text.remove_prefix(1);
    } else if (const char32_t codePoint = TakeUtf8Sequence(text); codePoint < 0x10000) {
      out[length++] = static_cast<char16_t>(codePoint);
    } else {
      // U+1F600 becomes D83D DE00. The low half needs no subtraction, since 0x10000 leaves the
      // lowest ten bits alone.
      out[length++] = static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
      out[length++] = static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
    }
  }
  return length;
}

std::u16string FromUtf8(std::string_view text) {
  std::u16string wide(text.size(), u'\0');
  wide.resize(DecodeUtf8(text, wide.data()));
  return wide;
}

size_t EncodeUtf8(char32_t codePoint, char* out) {
  if (codePoint < 0x80) {
    *out = static_cast<char>(codePoint);
    return 1;
  }
  const size_t length = codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
  // Fills the bytes from the back, six bits each; what remains of the code point joins the length
  // marker in the first byte. U+20AC gives AC, then 82, then E2.
  for (size_t i = length - 1; i > 0; --i, codePoint >>= 6)
    out[i] = static_cast<char>(0x80 | (codePoint & 0x3F));
  *out = static_cast<char>(0xFF00 >> length | codePoint);
  return length;
}

std::string ToUtf8(std::u16string_view text) {
  std::string utf8;
  for (size_t i = 0; i < text.size(); ++i) {
    // Any surrogate counts as lone until the pair test below replaces this value.
    char32_t codePoint = IsSurrogate(text[i]) ? kReplacementCharacter : text[i];
    if (IsSurrogatePairAt(text, i)) {
      codePoint = CombineSurrogates(text[i], text[i + 1]);
      // Steps over the low half, which would otherwise be written again as U+FFFD.
      ++i;
    }
    char bytes[4];
    utf8.append(bytes, EncodeUtf8(codePoint, bytes));
  }
  return utf8;
}

}  // namespace nq

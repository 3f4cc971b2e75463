/*
 * Converts between plain text and three encodings: character entities, "_xHHHH_" escapes and
 * base64. The escape encoder first cuts the text and drops lone surrogates, then checks each
 * remaining character both for being unfit for XML and for starting something that the decoder
 * would take for an escape. The encoder and the decoder share ParseEscapeHead, so they agree on
 * what an escape looks like. Both base64 directions use one alphabet and move bits through a small
 * accumulator.
 */
#include "core/escapes.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/text.h"

namespace nq {
namespace {

// One named entity, without its "&" and ";".
struct XmlEntity {
  std::u16string_view name;
  char16_t character;
};
// The match is exact, so letter case counts. nbsp is not among XML's five predefined entities but
// is accepted too.
constexpr XmlEntity kXmlEntityTable[] = {{u"amp", u'&'}, {u"apos", u'\''}, {u"gt", u'>'},
                                         {u"lt", u'<'},  {u"nbsp", 0xA0},  {u"quot", u'"'}};

// The position of a character is its six-bit value: "A" is 0 and "/" is 63.
constexpr std::u16string_view kBase64Alphabet =
    u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// The length of "_xHHHH", an escape without its closing underscore.
constexpr size_t kEscapeHeadLength = 6;

// Does not look at the closing underscore. The callers do that, because the encoder must also
// foresee an underscore that it is about to write itself.
std::optional<uint32_t> ParseEscapeHead(std::u16string_view text) {
  if (text.size() < kEscapeHeadLength || !text.starts_with(u"_x")) return std::nullopt;
  return ParseHexValue(text.substr(2), 4);
}

std::u16string WithoutLoneSurrogates(std::u16string_view text) {
  std::u16string whole;
  for (size_t i = 0; i < text.size(); ++i) {
    // A surrogate is kept if it begins a pair here or ends one that began at the character before.
    const bool isPaired = IsSurrogatePairAt(text, i) || (i > 0 && IsSurrogatePairAt(text, i - 1));
    if (isPaired || !IsSurrogate(text[i])) whole += text[i];
  }
  return whole;
}

/// Of a text without lone surrogates.
bool NeedsEscape(std::u16string_view text, size_t i, TabsAndLineFeeds layout) {
  // A carriage return is not excepted here, so it is escaped under either layout.
  const char16_t c = text[i];
  if (c == u'\t' || c == u'\n') return layout == TabsAndLineFeeds::kEscape;
  if (IsSurrogate(c)) {
    // Both halves of a pair get the same answer. The last two code points of each plane are no
    // characters: U+1FFFE masks to 0xFFFE, so its two halves are escaped.
    const size_t high = IsHighSurrogate(c) ? i : i - 1;
    return (CombineSurrogates(text[high], text[high + 1]) & 0xFFFF) >= 0xFFFE;
  }
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0xFDD0 && c <= 0xFDEF) || c >= 0xFFFE;
}

/// An escape that follows "_xHHHH" begins with the underscore that would close it.
bool WouldReadAsEscape(std::u16string_view text, size_t i, TabsAndLineFeeds layout) {
  // In "_x0041_" the first underscore is escaped, giving "_x005f_x0041_", which decodes to the
  // original. The same is needed when "_x0041" stands before a control character, whose own escape
  // would supply the underscore.
  const size_t after = i + kEscapeHeadLength;
  return after < text.size() && ParseEscapeHead(text.substr(i)) &&
         (text[after] == u'_' || NeedsEscape(text, after, layout));
}

}  // namespace

// "#65" gives "A". Hexadecimal references such as "#x41" fail the digit test and give 0. A code
// below 0x20 or above 0xFFFF gives "X", so "#10" is no line feed.
char16_t DecodeCharEntity(std::u16string_view name) {
  if (name.starts_with(u'#')) {
    name.remove_prefix(1);
    if (name.empty() || !std::all_of(name.begin(), name.end(), IsAsciiDigit)) return 0;
    const int32_t code = ParseLeadingInt32(name, Overflow::kWrap);
    return code < 0x20 || code > 0xFFFF ? u'X' : static_cast<char16_t>(code);
  }
  for (const XmlEntity& entity : kXmlEntityTable) {
    if (entity.name == name) return entity.character;
  }
  return 0;
}

std::u16string EncodeXstringEscapes(std::u16string_view text, TabsAndLineFeeds layout) {
  // Surrogates are dropped before the loop so that the look-ahead sees the characters that will
  // really be adjacent in the result.
  const std::u16string whole = WithoutLoneSurrogates(UpToNul(text));
  std::u16string encoded;
  for (size_t i = 0; i < whole.size(); ++i) {
    if (NeedsEscape(whole, i, layout) || WouldReadAsEscape(whole, i, layout)) {
      encoded += Concat(u"_x", ToLowerAscii(FormatHex4(whole[i])), u'_');
    } else {
      encoded += whole[i];
    }
  }
  return encoded;
}

// Works in one pass: a decoded character is not looked at again, so "_x005f_x0041_" becomes
// "_x0041_" and not "A".
std::u16string DecodeXstringEscapes(std::u16string_view text, char16_t lowest) {
  std::u16string decoded;
  while (!text.empty()) {
    const std::optional<uint32_t> code = ParseEscapeHead(text);
    const bool isEscape = code && *code >= lowest && text.substr(kEscapeHeadLength).starts_with(u'_');
    decoded += isEscape ? static_cast<char16_t>(*code) : text.front();
    // Text that is no escape advances by one character only, as an escape may begin at the next
    // one.
    text.remove_prefix(isEscape ? kEscapeHeadLength + 1 : 1);
  }
  return decoded;
}

std::u16string Base64Encode(ByteView bytes) {
  std::u16string text;
  // Four characters for every three bytes begun.
  text.reserve((bytes.size() + 2) / 3 * 4);
  uint32_t pending = 0;
  int pendingBits = 0;
  for (const uint8_t byte : bytes) {
    // Bits already written are shifted up and out; the mask of 63 hides those that remain.
    pending = pending << 8 | byte;
    for (pendingBits += 8; pendingBits >= 6; pendingBits -= 6)
      text += kBase64Alphabet[pending >> (pendingBits - 6) & 63];
  }
  // Fills the last group with zero bits on the right. The single byte 0x41 gives "Q" from its
  // upper six bits and "Q" from the other two, then "==".
  if (pendingBits > 0) text += kBase64Alphabet[pending << (6 - pendingBits) & 63];
  while (text.size() % 4 != 0) text += u'=';
  return text;
}

Bytes Base64Decode(std::u16string_view text) {
  if (std::any_of(text.begin(), text.end(), [](char16_t c) { return c > 0xFF; })) return {};
  Bytes bytes;
  bytes.reserve(text.size() * 3 / 4);
  uint32_t pending = 0;
  int pendingBits = 0;
  // When there is no "=", find returns npos and substr takes the whole text.
  for (const char16_t c : text.substr(0, text.find(u'='))) {
    const size_t value = kBase64Alphabet.find(c);
    if (value == kBase64Alphabet.npos) continue;
    pending = pending << 6 | static_cast<uint32_t>(value);
    pendingBits += 6;
    // Fewer than eight bits left at the end are padding and are dropped.
    if (pendingBits < 8) continue;
    pendingBits -= 8;
    bytes.push_back(static_cast<uint8_t>(pending >> pendingBits));
  }
  return bytes;
}

}  // namespace nq

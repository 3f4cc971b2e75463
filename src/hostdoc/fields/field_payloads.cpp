/*
 * Converts field data between structures and the bytes of a data record. Texts are UTF-16 and end
 * with a NUL; the list readers share one splitter and differ in how they treat empty texts. Page
 * numbers and check boxes need no bytes and are packed into the two halves of a 32-bit value.
 */
#include "hostdoc/fields/field_payloads.h"

#include <algorithm>
#include <utility>

#include "core/flags.h"
#include "core/text.h"

namespace nq {
namespace {

// Takes whole characters only; an odd last byte is left unread.
std::u16string ReadRestAsText(ByteReader& in) { return in.Text(in.Remaining() / sizeof(char16_t)); }

/// The texts that end within the payload, empty ones included.
std::vector<std::u16string> SplitAtNuls(ByteView payload) {
  ByteReader in(payload);
  const std::u16string all = ReadRestAsText(in);
  std::vector<std::u16string> texts;
  // A text counts only once its NUL is found, so an unfinished tail is dropped: "a", NUL, "b"
  // gives just "a".
  for (size_t start = 0, end = 0; (end = all.find(u'\0', start)) != all.npos; start = end + 1) {
    texts.emplace_back(all, start, end - start);
  }
  return texts;
}

constexpr uint32_t JoinHalves(uint16_t low, uint16_t high) { return uint32_t{high} << 16 | low; }
constexpr uint16_t LowHalf(uint32_t value) { return static_cast<uint16_t>(value); }
constexpr uint16_t HighHalf(uint32_t value) { return static_cast<uint16_t>(value >> 16); }

}  // namespace

Bytes WriteFieldText(std::u16string_view text) {
  Bytes payload;
  ByteWriter(payload).TerminatedText(text);
  return payload;
}

std::optional<std::u16string> ReadFieldText(ByteView payload) {
  std::vector<std::u16string> texts = SplitAtNuls(payload);
  if (texts.empty()) return std::nullopt;
  return std::move(texts.front());
}

Bytes WriteFieldTokens(std::span<const std::u16string> tokens) {
  Bytes payload;
  ByteWriter out(payload);
  for (const std::u16string& token : tokens) {
    if (!token.empty()) out.TerminatedText(token);
  }
  // The empty text closes the list: REF and x are stored as REF, NUL, x, NUL, NUL.
  out.TerminatedText({});
  return payload;
}

std::vector<std::u16string> ReadFieldTokens(ByteView payload) {
  std::vector<std::u16string> tokens = SplitAtNuls(payload);
  // When there is no empty token, find returns the end and nothing is erased.
  tokens.erase(std::find(tokens.begin(), tokens.end(), u""), tokens.end());
  return tokens;
}

Bytes WriteListEntries(std::span<const std::u16string> entries) {
  constexpr size_t kEmptyListSize = 2 * sizeof(char16_t);
  Bytes payload = WriteFieldTokens(entries);
  // An empty list comes back as a lone NUL of two bytes and is brought up to four.
  if (payload.size() < kEmptyListSize) payload.resize(kEmptyListSize);
  return payload;
}

std::vector<std::u16string> ReadListEntries(ByteView payload) {
  std::vector<std::u16string> entries = SplitAtNuls(payload);
  // Goes on past an empty entry, where ReadFieldTokens stops: a, NUL, NUL, b, NUL gives both a and
  // b here. The closing empty text drops out as well.
  std::erase(entries, u"");
  return entries;
}

Bytes DateFieldPayload::Write() const {
  Bytes payload;
  ByteWriter out(payload);
  out.U64(fileTime);
  out.TerminatedText(format);
  return payload;
}

DateFieldPayload DateFieldPayload::Read(ByteView payload) {
  ByteReader in(payload);
  DateFieldPayload date;
  // The least is ten bytes: eight for the time and two for one character of the format.
  if (!in.Has(sizeof(date.fileTime) + sizeof(char16_t))) return date;
  date.fileTime = in.U64();
  date.format = UpToNul(ReadRestAsText(in));
  return date;
}

// The start lies in the low half and the style in the high one: style value 2 with start 5 packs
// to 0x00020005.
uint32_t PageFieldValue::Pack() const { return JoinHalves(start, ToUnderlying(style)); }

PageFieldValue PageFieldValue::Unpack(uint32_t value) {
  return {static_cast<HostNumberingKind>(HighHalf(value)), LowHalf(value)};
}

// The default glyphs pack to 0x26102612, the checked one in the low half.
uint32_t CheckBoxGlyphs::Pack() const { return JoinHalves(checked, unchecked); }

CheckBoxGlyphs CheckBoxGlyphs::Unpack(uint32_t value) { return {LowHalf(value), HighHalf(value)}; }

}  // namespace nq

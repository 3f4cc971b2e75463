// What the data record of each kind of host field holds, with its writer and its reader side by side.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/bytes.h"
#include "hostdoc/format/paragraph_record.h"

namespace nq {

/// A link target, a bookmark name or a plain instruction.
Bytes WriteFieldText(std::u16string_view text);
/// Nothing when the text does not end within the payload.
std::optional<std::u16string> ReadFieldText(ByteView payload);

/// A field that stands in the instruction of a stored one stays in its token: these marks hold its
/// instruction and its result, which may hold fields of their own. No other instruction text holds control
/// characters.
inline constexpr char16_t kInnerFieldBegin = 0x13;
inline constexpr char16_t kInnerFieldSeparator = 0x14;
inline constexpr char16_t kInnerFieldEnd = 0x15;

enum class InnerFieldMark : uint8_t { kBegin, kSeparator, kEnd };

/// Walks an instruction that may hold fields inside it, in order: `text(piece, inInstruction)` for each
/// stretch of text, with whether it stands in the instruction of an inner field, and `mark(kind)` for each
/// mark. The host may have spoilt the marks, so they come balanced: a separator or an end that belongs to no
/// open field is passed over, and the fields still open at the end are ended there.
template <class Text, class Mark>
void WalkInnerFields(std::u16string_view instruction, Text text, Mark mark) {
  constexpr char16_t kMarks[] = {kInnerFieldBegin, kInnerFieldSeparator, kInnerFieldEnd};
  std::vector<bool> inResult;  // of each field that is open, whether its result has begun
  size_t inInstruction = 0;    // how many have not
  while (!instruction.empty()) {
    const size_t at = std::min(instruction.find_first_of(std::u16string_view(kMarks, 3)), instruction.size());
    if (at > 0) text(instruction.substr(0, at), inInstruction > 0);
    if (at == instruction.size()) break;
    if (instruction[at] == kInnerFieldBegin) {
      inResult.push_back(false);
      ++inInstruction;
      mark(InnerFieldMark::kBegin);
    } else if (instruction[at] == kInnerFieldSeparator && !inResult.empty() && !inResult.back()) {
      inResult.back() = true;
      --inInstruction;
      mark(InnerFieldMark::kSeparator);
    } else if (instruction[at] == kInnerFieldEnd && !inResult.empty()) {
      if (!inResult.back()) --inInstruction;
      inResult.pop_back();
      mark(InnerFieldMark::kEnd);
    }
    instruction.remove_prefix(at + 1);
  }
  for (; !inResult.empty(); inResult.pop_back()) mark(InnerFieldMark::kEnd);
}

/// A stored field: its keyword, then each argument, switch or form-field item, or a content control's XML.
/// An empty token would end the list, so none is written.
Bytes WriteFieldTokens(std::span<const std::u16string> tokens);
/// Up to the first token that is empty or does not end within the payload.
std::vector<std::u16string> ReadFieldTokens(ByteView payload);

/// The entries of a drop-down list. Empty ones are passed over in both directions.
Bytes WriteListEntries(std::span<const std::u16string> entries);
std::vector<std::u16string> ReadListEntries(ByteView payload);

struct DateFieldPayload {
  uint64_t fileTime = 0;  // 0: no date
  std::u16string format;

  Bytes Write() const;
  /// A payload that is too short gives neither date nor format.
  static DateFieldPayload Read(ByteView payload);
};

// The fields below have no payload: all they need is in the 32-bit value of the record.

/// A page number or a page count.
struct PageFieldValue {
  HostNumberingKind style = HostNumberingKind::kDecimal;
  uint16_t start = 0;  // the number of the section's first page; 0 in a page count

  uint32_t Pack() const;
  static PageFieldValue Unpack(uint32_t value);
};

/// The two characters that a check box shows.
struct CheckBoxGlyphs {
  char16_t checked = u'\u2612';
  char16_t unchecked = u'\u2610';

  uint32_t Pack() const;
  static CheckBoxGlyphs Unpack(uint32_t value);
};

}  // namespace nq

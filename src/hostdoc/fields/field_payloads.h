// What the data record of each kind of host field holds, with its writer and its reader side by side.
#pragma once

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

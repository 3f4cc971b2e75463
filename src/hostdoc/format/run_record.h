// Runs of equally formatted text, the marks that make runs a field, and the data records of fields.
#pragma once

#include <cstdint>

#include "core/bytes.h"
#include "core/color.h"
#include "core/flags.h"

namespace nq {

enum class HostFieldKind : uint8_t {
  kNone = 0,
  kExternalLink = 1,
  kInternalLink = 2,
  kPageNumber = 3,
  kBookmark = 4,
  kStored = 7,       // a keyword and its arguments, kept for the way back
  kInstruction = 8,  // a whole instruction text
  kPageCount = 9,
  kCheckBox = 14,
  kDropDown = 15,
  kTextInput = 16,
  kDate = 17,
};

/// Whether a field of this kind has a HostRecord in the group of the same number.
constexpr bool FieldKindHasDataRecord(HostFieldKind kind) {
  return (kind >= HostFieldKind::kExternalLink && kind <= HostFieldKind::kPageCount) ||
         kind == HostFieldKind::kCheckBox || kind == HostFieldKind::kDropDown || kind == HostFieldKind::kDate;
}

enum class HostFieldFlag : uint8_t {
  kUndeletable = 0x01,
  kReadOnly = 0x02,
  kFormControl = 0x10,
  kHasOwnRecord = 0x80,  // there is a HostRecord of the group kNone
};

enum class HostFieldState : uint8_t { kNoProof = 0x01, kTocLink = 0x08 };

/// What the host shows in the margin of a form field, a named range or a table of contents.
inline constexpr uint8_t kHostRangeMarker = 0x3C;

/// The attributes that all runs of one field share. The default value means "no field".
struct HostRunField {
  uint32_t id = 0;
  Flags<HostFieldFlag> flags;
  HostFieldKind kind = HostFieldKind::kNone;
  Flags<HostFieldState> state;
  uint8_t marker = 0;
  uint32_t value = 0;
  uint16_t width = 0;  // of an empty form field, in twips

  bool operator==(const HostRunField&) const = default;
};

/// One stretch of equally formatted text. Positions are 1-based. Like every position, index and id of the
/// host records they are 32 bits wide in memory, so that they can span a story; writing one that does not fit
/// fails.
struct BlockRun {
  uint32_t first = 0;
  uint32_t length = 0;
  uint32_t font = 0;  // 1-based
  int16_t raise = 0;  // twips
  Color text = Color::kAutoText;
  Color background = Color::kAutoBackground;
  uint16_t style = 0;  // the character style's number
  uint16_t language = 0;
  HostRunField field;

  /// The position after the last character.
  uint32_t End() const { return first + length; }
  /// Whether the runs differ in nothing but their place.
  bool SameAttributes(const BlockRun& other) const;

  static BlockRun Read(ByteReader& in);
  void ReadExtension(ByteReader& in);
  void Write(ByteWriter& out) const;
  void WriteExtension(ByteWriter& out) const;

  bool operator==(const BlockRun&) const = default;
};

/// The data of a field, found through the field id of its runs.
struct HostRecord {
  uint32_t id = 0;
  HostFieldKind group = HostFieldKind::kNone;
  uint32_t value = 0;
  Bytes payload;

  static HostRecord Read(ByteReader& in);
  void Write(ByteWriter& out) const;

  bool operator==(const HostRecord&) const = default;
};

}  // namespace nq

// Paragraphs and their formats: indents, spacing, border, numbering and tab stops. Lengths are twips.
#pragma once

#include <array>
#include <cstdint>

#include "core/bytes.h"
#include "core/color.h"
#include "core/flags.h"

namespace nq {

/// The characters first..last (1-based); the last is the paragraph mark, or the block's final NUL.
struct BlockParagraph {
  uint32_t first = 0;
  uint32_t last = 0;
  uint32_t format = 0;  // 1-based
  uint16_t style = 0;   // the paragraph style's number, 0 for none

  static BlockParagraph Read(ByteReader& in);
  void ReadExtension(ByteReader& in);
  void Write(ByteWriter& out) const;
  void WriteExtension(ByteWriter& out) const;

  bool operator==(const BlockParagraph&) const = default;
};

enum class HostTabKind : uint8_t {
  kLeft = 1,
  kRight = 2,
  kCenter = 3,
  kDecimal = 4,
  kRightMargin = 5,  // at the right edge of the text area, whatever its position says; it ends the list
};

enum class HostTabLeader : uint8_t { kNone = 0, kDot = 1, kMiddleDot = 2, kHyphen = 3, kUnderscore = 4 };

struct HostTabStop {
  static constexpr uint16_t kUnused = 0x7FFF;

  HostTabLeader leader = HostTabLeader::kNone;
  HostTabKind kind = HostTabKind::kLeft;
  uint16_t position = kUnused;

  bool IsUsed() const { return position < kUnused; }
  bool operator==(const HostTabStop&) const = default;
};

inline constexpr size_t kMaxHostTabStops = 14;
using HostTabStops = std::array<HostTabStop, kMaxHostTabStops>;

enum class HostNumberingKind : uint16_t {
  kNone = 1,
  kBullet = 2,
  kDecimal = 3,
  kLowerLetter = 4,
  kUpperLetter = 5,
  kUpperRoman = 6,
  kLowerRoman = 7,
};

enum class HostNumberingFlag : uint16_t {
  kRestart = 0x1,
  kContinue = 0x2,
  kSingleLevel = 0x4,
  kMultiLevel =
      0x8,  // the number shows the levels above it; on export, the list belongs to the paragraph style
};

/// The list membership of a paragraph. The host keeps the paragraph's two colours in the same record.
struct HostParaNumbering {
  HostNumberingKind kind = HostNumberingKind::kNone;
  uint16_t level = 0;  // 1 to 9; 0 for none
  Flags<HostNumberingFlag> flags;
  uint16_t start = 0;
  char16_t charBefore = 0;
  char16_t charAfter = 0;
  uint8_t separator = 0;     // after the number: 0 or 1 nothing, a blank, else a tab
  uint8_t symbolBullet = 0;  // a character of the Symbol font
  int16_t bulletSize = 0;
  uint32_t textBefore = 0;  // string id
  uint32_t textAfter = 0;   // string id
  uint32_t bulletFont = 0;  // string id
  uint32_t bullet = 0;      // a character of that font
  Color borderColor = Color::kAutoText;
  Color shadingColor = Color::kAutoBackground;

  bool IsListItem() const { return kind != HostNumberingKind::kNone; }

  /// A kind that the filter does not know reads as no numbering; the colours stay.
  static HostParaNumbering Read(ByteReader& in);
  void Write(ByteWriter& out) const;

  bool operator==(const HostParaNumbering&) const = default;
};

enum class HostAlignment : uint8_t { kLeft = 0, kRight = 1, kCenter = 2, kJustified = 3 };

enum class HostParaFlag : uint16_t {
  kKeepLines = 0x0001,
  kExactLineSpacing = 0x0002,
  kKeepNext = 0x0008,
  kPageBreakBefore = 0x0010,
  kWidowControl = 0x0020,  // the host has three grades of it; any of them reads as this one
  kRightToLeft = 0x0100,
  kKashida = 0x0200,
};

enum class HostBorderFlag : uint16_t {
  kLeft = 0x0001,
  kRight = 0x0002,
  kTop = 0x0004,
  kBottom = 0x0008,
  kUncompared = 0x0010,  // makes no difference between a paragraph's border and its style's
  kSingle = 0x0020,
  kDouble = 0x0040,
  kNoLineBetween = 0x0080,
  kHasColors = 0x0200,  // the colours in the numbering record hold
};

struct HostParaBorder {
  Flags<HostBorderFlag> flags{HostBorderFlag::kSingle, HostBorderFlag::kHasColors};
  uint16_t width = 15;
  uint16_t spacing = 0;

  bool operator==(const HostParaBorder&) const = default;
};

/// A whole paragraph format. A block spreads it over three sections: the format, the numbering and the
/// leaders.
struct HostParaFormatEx {
  Flags<HostParaFlag> flags;
  HostAlignment alignment = HostAlignment::kLeft;
  uint8_t outline = 0;  // the outline level, 1 to 9; 0 for body text
  uint16_t leftIndent = 0;
  uint16_t rightIndent = 0;
  int16_t firstLineIndent = 0;  // negative: hanging
  uint16_t spaceBefore = 0;
  uint16_t spaceAfter = 0;
  uint16_t lineSpacing = 100;  // per cent, or twips; 15 bits
  bool lineSpacingInTwips = false;
  HostParaBorder border;
  HostParaNumbering numbering;
  HostTabStops tabs{};

  /// The format without its numbering, tab leaders and outline level.
  static HostParaFormatEx Read(ByteReader& in);
  void ReadLeaders(ByteReader& in);
  void Write(ByteWriter& out) const;
  void WriteLeaders(ByteWriter& out) const;

  bool operator==(const HostParaFormatEx&) const = default;
};

}  // namespace nq

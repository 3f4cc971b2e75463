// The paragraph properties in force at some point of the document. Lengths are twips.
#pragma once

#include <cstdint>
#include <optional>

#include "core/flags.h"
#include "core/word_values.h"
#include "import/format/borders.h"
#include "import/format/char_format.h"
#include "import/format/shading.h"
#include "import/format/tab_stops.h"

namespace nq {

enum class ParagraphFlag : uint32_t {
  kKeepNext = 1 << 0,
  kKeepLines = 1 << 1,
  kPageBreakBefore = 1 << 2,
  kWidowControl = 1 << 3,
  kSuppressLineNumbers = 1 << 4,
  kSuppressAutoHyphens = 1 << 5,
  kKinsoku = 1 << 6,
  kWordWrap = 1 << 7,
  kOverflowPunct = 1 << 8,
  kTopLinePunct = 1 << 9,
  kAutoSpaceDE = 1 << 10,
  kAutoSpaceDN = 1 << 11,
  kBidi = 1 << 12,
  kAdjustRightInd = 1 << 13,
  kSnapToGrid = 1 << 14,
  kContextualSpacing = 1 << 15,
  kMirrorIndents = 1 << 16,
  kSuppressOverlap = 1 << 17,
  kBeforeAutospacing = 1 << 18,
  kAfterAutospacing = 1 << 19,
};

/// The parts of a table that a table style can format apart, with the bit each has in `w:cnfStyle`.
enum class TableCondition : uint16_t {
  kSwCell = 0x1,
  kSeCell = 0x2,
  kNwCell = 0x4,
  kNeCell = 0x8,
  kBand2Horz = 0x10,
  kBand1Horz = 0x20,
  kBand2Vert = 0x40,
  kBand1Vert = 0x80,
  kLastCol = 0x100,
  kFirstCol = 0x200,
  kLastRow = 0x400,
  kFirstRow = 0x800,
  kWholeTable = 0x1000,
};

/// The values of `w:framePr`.
struct FrameProperties {
  int32_t lines = 1;
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t vSpace = 0;
  uint32_t hSpace = 0;
  int32_t x = 0;
  int32_t y = 0;
  DropCap dropCap = DropCap::none;
  FrameWrap wrap = FrameWrap::around;
  FrameAnchor hAnchor = FrameAnchor::text;
  FrameAnchor vAnchor = FrameAnchor::text;
  std::optional<XAlign> xAlign;
  std::optional<YAlign> yAlign;
  HeightRule heightRule = HeightRule::atLeast;
  bool anchorLock = false;
};

enum class Indent : uint8_t { kStart = 1 << 0, kEnd = 1 << 1, kFirstLine = 1 << 2 };

inline constexpr uint8_t kBodyTextOutlineLevel = 9;

struct ParagraphFormat {
  StyleIndex style = kNoStyle;
  Flags<ParagraphFlag> flags{ParagraphFlag::kWidowControl};
  int32_t numId = 0;  // 0: not a list item
  int32_t ilvl = 0;
  Flags<Indent>
      ownIndents;  // given with or after the list reference, so they win over those of the list level

  int32_t start = 0;
  int32_t end = 0;
  int64_t firstLine = 0;   // negative: hanging
  int32_t startChars = 0;  // these three in hundredths of a character
  int32_t endChars = 0;
  int64_t firstLineChars = 0;

  uint32_t before = 0;
  uint32_t after = 0;
  int32_t beforeLines = 0;  // these two in hundredths of a line
  int32_t afterLines = 0;
  int32_t line = 240;  // with the rule "auto" in 240ths of a line
  LineRule lineRule = LineRule::auto_;

  Jc justification = Jc::left;
  std::optional<TextDirection> textDirection;
  TextAlignment textAlignment = TextAlignment::baseline;
  TextboxTightWrap textboxTightWrap = TextboxTightWrap::none;
  uint8_t outlineLevel = kBodyTextOutlineLevel;
  int32_t divId = 0;
  Flags<TableCondition> cnfStyle;  // the parts of its table whose formatting the paragraph carries

  BorderSet borders;
  Shading shading;
  TabStops tabs;
  std::optional<FrameProperties> frame;
};

/// What a paragraph starts from: the document defaults, a style, or a table cell's share of the table style.
struct Formats {
  ParagraphFormat paragraph;
  CharFormat run;
};

}  // namespace nq

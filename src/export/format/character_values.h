// The character formatting of a run or a style, reduced to what a package can say of it.
#pragma once

#include <cstdint>

#include "core/color.h"
#include "hostdoc/format/font_record.h"
#include "hostdoc/format/run_record.h"
#include "hostdoc/format/style_record.h"

namespace nq::exp {

struct CharacterValues {
  uint32_t font = 0;     // an entry of the font table
  int32_t size = 0;      // half-points; 0 for none
  int32_t position = 0;  // half-points, upward
  Color text = Color::kAutoText;
  Color background = Color::kAutoBackground;
  uint16_t weight = 0;
  uint16_t language = 0;
  HostUnderline underline = HostUnderline::kNone;
  bool italic = false;
  bool strikeOut = false;
  bool rightToLeft = false;
  bool noProof = false;

  bool operator==(const CharacterValues&) const = default;
};

/// `fontEntry` is the font table's number for the font.
CharacterValues CharacterValuesOf(const BlockRun& run, const HostFontRecord& font, uint32_t fontEntry);
CharacterValues CharacterValuesOf(const HostStyleRecord& style, uint32_t fontEntry);

// The host's underline byte is a set of bits, of which HostUnderline names the usual combinations.
constexpr bool IsDoubleUnderline(HostUnderline underline) { return ToUnderlying(underline) & 0x02; }
constexpr bool IsWordsUnderline(HostUnderline underline) { return ToUnderlying(underline) & 0x04; }
constexpr bool IsWavyUnderline(HostUnderline underline) { return underline == HostUnderline::kWave; }
constexpr HostUnderline StraightUnderline(HostUnderline underline) {
  return static_cast<HostUnderline>(ToUnderlying(underline) & 0x07);
}

}  // namespace nq::exp

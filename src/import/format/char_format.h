// The run properties in force at some point of the document. Copied for every run, so it owns no memory.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/color.h"
#include "core/flags.h"
#include "core/word_values.h"
#include "import/fonts/font_list.h"
#include "import/format/shading.h"
#include "import/ooxml/theme.h"

namespace nq {

/// The place of a style in the style sheet, from 1.
using StyleIndex = uint32_t;
inline constexpr StyleIndex kNoStyle = 0;

/// The language id that stands for none.
inline constexpr uint32_t kNoLanguage = 1024;

/// In half-points.
inline constexpr uint32_t kDefaultFontSize = 20;

enum class CharFlag : uint16_t {
  kBold = 1 << 0,
  kBoldCs = 1 << 1,
  kItalic = 1 << 2,
  kItalicCs = 1 << 3,
  kCaps = 1 << 4,
  kStrike = 1 << 5,
  kDoubleStrike = 1 << 6,
  kNoProof = 1 << 7,  // also set on symbols
  kVanish = 1 << 8,
  kRightToLeft = 1 << 9,
  kComplexScript = 1 << 10,
  kSpecVanish = 1 << 11,
};

/// A run names four fonts, and the script of each character chooses among them.
enum class FontSlot : uint8_t { kAscii, kEastAsia, kHAnsi, kComplexScript };
inline constexpr size_t kFontSlotCount = 4;

struct RunFont {
  FontId font = 0;
  std::optional<ThemeFontSlot> themeFont;  // wins over `font`

  FontId Resolve(const FontList& fonts) const { return themeFont ? fonts.FontOfTheme(*themeFont) : font; }
};

struct RunColor {
  Color rgb = Color::kUnset;
  ThemeColorRef theme;  // wins over `rgb` when the theme has that colour
};

struct CharFormat {
  StyleIndex style = kNoStyle;  // the character style, or else the paragraph's
  Flags<CharFlag> flags;
  FontHint hint = FontHint::default_;
  UnderlineStyle underline = UnderlineStyle::none;
  RunVerticalAlign verticalAlign = RunVerticalAlign::baseline;
  std::array<RunFont, kFontSlotCount> fonts;
  uint32_t size = kDefaultFontSize;    // half-points
  uint32_t sizeCs = kDefaultFontSize;  // half-points
  int32_t position = 0;                // half-points
  RunColor color;
  Color highlight = Color::kUnset;
  Shading shading;
  uint32_t language = kNoLanguage;
  uint32_t languageEastAsia = kNoLanguage;
  uint32_t languageBidi = kNoLanguage;

  const RunFont& Font(FontSlot slot) const { return fonts[static_cast<size_t>(slot)]; }
  /// Uses one font for every script.
  void SetAllFonts(FontId font) { fonts.fill({font, std::nullopt}); }
  bool UsesComplexScript() const {
    return flags.Has(CharFlag::kRightToLeft) || flags.Has(CharFlag::kComplexScript);
  }
};

}  // namespace nq

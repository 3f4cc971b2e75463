// Every font that a document names, with what is known of its character set and its glyphs.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/code_pages.h"
#include "import/fonts/import_font.h"
#include "import/ooxml/theme.h"

namespace nq {

class Element;

/// The place of a font in the list, from 0. Ids stay valid for the whole import.
using FontId = uint32_t;

/// Grows during the whole import. Faces compare without ASCII case, on their first 31 characters.
class FontList {
 public:
  /// Reads the font table part (null when there is none), then adds the default font, the check-box font and
  /// the fonts of the theme.
  FontList(const Element* fontTable, const Theme& theme, platform::FontSource& installed);

  /// The first font with this face or alternate name.
  FontId FindOrAddFontByName(std::u16string_view name);
  /// Of the fonts with this face, the one best suited to show a symbol.
  FontId FindOrAddFontWithCharset(std::u16string_view name);

  const HostFontRecord& operator[](FontId font) const { return fonts_[font].host; }
  Charset CharsetOf(FontId font) const { return fonts_[font].host.charset; }
  bool IsSymbolFont(FontId font) const { return CharsetOf(font) == Charset::kSymbol; }

  /// "Times New Roman".
  FontId DefaultFont() const { return defaultFont_; }
  /// Takes the theme's fonts again, once the settings have chosen its script fonts.
  void TakeThemeFonts(const Theme& theme);

  FontId FontOfTheme(ThemeFontSlot slot) const { return themeFonts_[static_cast<size_t>(slot)]; }

  /// `font` when it can draw a check box or no other can, else "MS Gothic".
  FontId CheckBoxFont(FontId font);
  /// The code-page bits of the font's signature, 0 when it has none.
  uint32_t CodePageBits(FontId font);

 private:
  void ReadFontTable(const Element& root);
  FontId AddFontRecord(ImportFontRecord font);
  FontId FindOrAddCurrentFont(const ImportFontRecord& font);
  FontId FindOrAddThemeFont(const ThemeFont& font);
  const std::vector<FontId>& FontsNamed(std::u16string_view name);
  const ImportFontRecord& Probed(FontId font);

  platform::FontSource& installed_;
  std::deque<ImportFontRecord> fonts_;
  std::unordered_map<std::u16string, std::vector<FontId>> byName_;  // upper-case face or alternate name
  std::u16string key_;                                              // spares each look-up an allocation
  FontId defaultFont_ = 0;
  FontId checkBoxFont_ = 0;
  std::array<FontId, kVocabularySize<ThemeFontSlot>> themeFonts_{};
};

}  // namespace nq

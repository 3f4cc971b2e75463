// The document's theme: its colour scheme, its fonts, and the fills and lines that shape styles refer to.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/color.h"
#include "core/vocabulary.h"
#include "core/word_values.h"
#include "import/ooxml/color_choice.h"

namespace nq {

class Element;

namespace ooxml {
struct CT_LineProperties;
struct EG_FillProperties;
}  // namespace ooxml

QV_VOCABULARY(ThemeColor, accent1, accent2, accent3, accent4, accent5, accent6, background1, background2,
              dark1, dark2, followedHyperlink, hyperlink, light1, light2, none, text1, text2);

/// A `w:themeColor` with its `w:themeShade` and `w:themeTint`. A tint wins over a shade.
struct ThemeColorRef {
  ThemeColor color = ThemeColor::none;
  std::optional<uint8_t> shade;
  std::optional<uint8_t> tint;

  bool operator==(const ThemeColorRef&) const = default;
};

struct ThemeFont {
  std::u16string typeface;  // never empty, at most 31 characters
  std::optional<uint8_t> charset;
  std::optional<uint8_t> pitchFamily;
};

/// Read once, before the settings. A default-constructed theme is that of a package without a theme part:
/// it has no colours, fonts or styles.
class Theme {
 public:
  /// Reads the theme part. A root other than `a:theme` gives an empty theme.
  static Theme ImportTheme(const Element& root);

  /// Applies `w:clrSchemeMapping` of the settings.
  void MapColorScheme(const Element& mapping);

  /// Applies `w:themeFontLang` of the settings: an east Asian or complex-script font that the theme leaves
  /// unnamed is its script font for the script of that language.
  void ChooseScriptFonts(const Element& languages);

  /// Nothing for `ThemeColor::none` and for a colour that the theme lacks.
  std::optional<Color> ResolveThemeColor(const ThemeColorRef& reference) const;

  /// Nothing when the theme does not name the font; the default font then stands in.
  const std::optional<ThemeFont>& Font(ThemeFontSlot slot) const { return fonts_[static_cast<size_t>(slot)]; }

  const ooxml::EG_ColorChoice& SchemeColor(ThemeColor color) const {
    return colors_[static_cast<size_t>(color)];
  }

  /// Completes drawing colours that have no RGB of their own.
  Color DefaultTextColor() const;

  /// The styles that the `idx` of `a:fillRef` and `a:lnRef` select, or null.
  const ooxml::EG_FillProperties* FillStyle(uint32_t index) const;
  const ooxml::CT_LineProperties* LineStyle(uint32_t index) const;

 private:
  struct FormatScheme;

  /// A font of `a:font`, for text in one script.
  struct ScriptFont {
    std::u16string script;
    ThemeFont font;
  };

  /// The script fonts of the major and of the minor collection.
  struct ScriptFonts {
    std::vector<ScriptFont> major;
    std::vector<ScriptFont> minor;
  };

  void ReadColorScheme(const Element& scheme);
  void ReadFontScheme(const Element& scheme);
  void ReadFormatScheme(const Element& scheme);

  ooxml::EG_ColorChoice& ColorSlot(ThemeColor color) { return colors_[static_cast<size_t>(color)]; }
  std::optional<ThemeFont>& FontSlot(ThemeFontSlot slot) { return fonts_[static_cast<size_t>(slot)]; }

  std::array<ooxml::EG_ColorChoice, static_cast<size_t>(ThemeColor::text2) + 1> colors_;
  std::array<std::optional<ThemeFont>, static_cast<size_t>(ThemeFontSlot::minorHAnsi) + 1> fonts_;
  std::array<bool, static_cast<size_t>(ThemeFontSlot::minorHAnsi) + 1> unnamedFonts_{};
  std::optional<Color> defaultTextColor_;
  std::shared_ptr<FormatScheme> formats_;
  std::shared_ptr<ScriptFonts> scriptFonts_;  // null when the theme has none
};

}  // namespace nq

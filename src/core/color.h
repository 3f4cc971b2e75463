// The host's colour value, and colours as the schemas spell them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display.h"

namespace nq {

/// 0x00BBGGRR, or one of the markers.
enum class Color : uint32_t {
  kBlack = 0,
  kWhite = 0xFFFFFF,
  kAutoText = 0x40000000,  ///< The host's automatic colour for text and borders.
  kAutoBackground = 0x50000000,
  kNoBackground = 0x80000000,
  kUnset = 0xFF000000,  ///< Not given, or "auto" in a package.
};

constexpr Color Rgb(uint8_t red, uint8_t green, uint8_t blue) {
  return static_cast<Color>(red | green << 8 | blue << 16);
}
/// From the order in which colours are written, 0xRRGGBB.
constexpr Color FromHexRgb(uint32_t rgb) { return Rgb(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }

constexpr uint8_t Red(Color color) { return static_cast<uint32_t>(color) & 0xFF; }
constexpr uint8_t Green(Color color) { return static_cast<uint32_t>(color) >> 8 & 0xFF; }
constexpr uint8_t Blue(Color color) { return static_cast<uint32_t>(color) >> 16 & 0xFF; }
/// Whether the value is a plain colour and no marker.
constexpr bool IsRgb(Color color) { return color <= Color::kWhite; }
constexpr Color RgbOf(Color color) { return Rgb(Red(color), Green(color), Blue(color)); }

/// Hue, saturation and lightness, each from 0 to 1.
struct Hsl {
  double hue = 0;
  double saturation = 0;
  double lightness = 0;
};
Color HslToRgb(const Hsl& hsl);
Hsl RgbToHsl(Color color);

/// "RRGGBB" or "RGB", with or without a "#".
std::optional<Color> ParseHexRgb(std::u16string_view text);
/// ST_HexColor: as ParseHexRgb, and "auto" is Color::kUnset.
std::optional<Color> ParseHexColor(std::u16string_view text);
/// "RRGGBB" in upper case.
std::u16string FormatHexRgb(Color color);

/// One of the sixteen basic colour names of HTML, in lower case.
std::optional<Color> ParseBasicColor(std::u16string_view name);
/// The present colour of an ST_SystemColorVal name. The second form ignores letter case, as VML does.
std::optional<Color> ParseSystemColor(std::u16string_view name);
std::optional<Color> ParseSystemColorNoCase(std::u16string_view name);

Color WindowColor();
Color WindowTextColor();

}  // namespace nq

/*
 * Converts colors between hex text, names, RGB and HSL. Hue, saturation and lightness are
 * fractions from 0 to 1, while the RGB parts are bytes. Basic names have fixed values; system
 * names lead to a desktop element, whose current color the platform layer is asked for at each
 * call. Parsers return nothing for text they do not know, and leave the choice of a fallback to
 * the caller.
 */
#include "core/color.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/text.h"

namespace nq {
namespace {

struct BasicColor {
  std::u16string_view name;
  uint32_t rgb;
};
// Names are compared exactly, so they must be in the lower case in which callers look them up.
constexpr BasicColor kBasicColors[] = {
    {u"aqua", 0x00FFFF},   {u"black", 0x000000}, {u"blue", 0x0000FF},   {u"fuchsia", 0xFF00FF},
    {u"gray", 0x808080},   {u"green", 0x008000}, {u"lime", 0x00FF00},   {u"maroon", 0x800000},
    {u"navy", 0x000080},   {u"olive", 0x808000}, {u"purple", 0x800080}, {u"red", 0xFF0000},
    {u"silver", 0xC0C0C0}, {u"teal", 0x008080},  {u"white", 0xFFFFFF},  {u"yellow", 0xFFFF00}};

struct DesktopElement {
  std::u16string_view name;
  int index;
};
// clang-format off
constexpr DesktopElement kDesktopElements[] = {
    {u"3dDkShadow", 21}, {u"3dLight", 22}, {u"activeBorder", 10}, {u"activeCaption", 2}, {u"appWorkspace", 12},
    {u"background", 1}, {u"btnFace", 15}, {u"btnHighlight", 20}, {u"btnShadow", 16}, {u"btnText", 18},
    {u"captionText", 9}, {u"gradientActiveCaption", 27}, {u"gradientInactiveCaption", 28}, {u"grayText", 17},
    {u"highlight", 13}, {u"highlightText", 14}, {u"hotLight", 26}, {u"inactiveBorder", 11},
    {u"inactiveCaption", 3}, {u"inactiveCaptionText", 19}, {u"infoBk", 24}, {u"infoText", 23}, {u"menu", 4},
    {u"menuBar", 30}, {u"menuHighlight", 29}, {u"menuText", 7}, {u"scrollBar", 0}, {u"window", 5},
    {u"windowFrame", 6}, {u"windowText", 8}};
// clang-format on

template <class Equal>
std::optional<Color> FindSystemColor(std::u16string_view name, Equal equal) {
  for (const DesktopElement& element : kDesktopElements) {
    if (!equal(element.name, name)) continue;
    // An element for which the system has no color counts as not found.
    if (const std::optional<uint32_t> color = platform::SystemColor(element.index)) return Color{*color};
  }
  return std::nullopt;
}

// Gives one channel at position t on the color circle, where p is the lowest and q the highest
// value a channel takes. It climbs from p to q over the first sixth, holds q up to one half, falls
// back by two thirds and then stays at p. Callers shift the hue by a third at most, so one turn up
// or down brings t back into range.
double HueToRgbComponent(double p, double q, double t) {
  if (t < 0) t += 1;
  if (t > 1) t -= 1;
  if (t < 1.0 / 6) return p + (q - p) * 6 * t;
  if (t < 1.0 / 2) return q;
  if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
  return p;
}

uint8_t ToColorByte(double fraction) { return Saturate<uint8_t>(fraction * 255); }

}  // namespace

Color HslToRgb(const Hsl& hsl) {
  const auto [hue, saturation, lightness] = hsl;
  // Without saturation the hue has no effect, and all three channels equal the lightness.
  if (saturation == 0) return Rgb(ToColorByte(lightness), ToColorByte(lightness), ToColorByte(lightness));
  // For hue 0, saturation 1 and lightness 0.5, q is 1 and p is 0. Red is read at 1/3 and gets q;
  // green at 0 and blue at 2/3 get p, which makes pure red.
  const double q =
      lightness < 0.5 ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
  const double p = 2 * lightness - q;
  return Rgb(ToColorByte(HueToRgbComponent(p, q, hue + 1.0 / 3)), ToColorByte(HueToRgbComponent(p, q, hue)),
             ToColorByte(HueToRgbComponent(p, q, hue - 1.0 / 3)));
}

Hsl RgbToHsl(Color color) {
  const auto [min, max] = std::minmax({Red(color), Green(color), Blue(color)});
  const double sum = (max + min) / 255.0;
  Hsl hsl{.lightness = sum / 2};
  // Grays leave here, because a spread of 0 would be a divisor below.
  if (max == min) return hsl;

  const double spread = (max - min) / 255.0;
  hsl.saturation = spread / (hsl.lightness > 0.5 ? 2 - sum : sum);
  const double red = Red(color) / 255.0;
  const double green = Green(color) / 255.0;
  const double blue = Blue(color) / 255.0;
  // The strongest channel picks the third of the circle, and the other two give the offset within
  // it. Pure blue gives (0 + 4) / 6, or 2/3.
  if (max == Red(color)) {
    hsl.hue = (green - blue) / spread / 6;
  } else if (max == Green(color)) {
    hsl.hue = ((blue - red) / spread + 2) / 6;
  } else {
    hsl.hue = ((red - green) / spread + 4) / 6;
  }
  // Reds that lean towards blue come out negative: 0xFF00FF gives -1/6, which becomes 5/6.
  if (hsl.hue < 0) hsl.hue += 1;
  return hsl;
}

std::optional<Color> ParseHexRgb(std::u16string_view text) {
  if (text.starts_with(u'#')) text.remove_prefix(1);
  // Text shorter than six digits can only be the three-digit form.
  const std::optional<uint32_t> rgb = text.size() < 6 ? ParseShortHexValue(text, 3) : ParseHexValue(text, 6);
  if (!rgb) return std::nullopt;
  return FromHexRgb(*rgb);
}

std::optional<Color> ParseHexColor(std::u16string_view text) {
  // "auto" is a valid value that means no color of its own, and so differs from the empty result
  // for bad text.
  return text == u"auto" ? Color::kUnset : ParseHexRgb(text);
}

std::u16string FormatHexRgb(Color color) {
  return FormatHex(Red(color) << 16 | Green(color) << 8 | Blue(color), 6);
}

std::optional<Color> ParseBasicColor(std::u16string_view name) {
  for (const BasicColor& color : kBasicColors) {
    if (color.name == name) return FromHexRgb(color.rgb);
  }
  return std::nullopt;
}

std::optional<Color> ParseSystemColor(std::u16string_view name) {
  return FindSystemColor(name, std::equal_to<>());
}
std::optional<Color> ParseSystemColorNoCase(std::u16string_view name) {
  return FindSystemColor(name, EqualNoCase);
}

// The fallbacks keep both functions usable when the system reports no color.
Color WindowColor() { return ParseSystemColor(u"window").value_or(Color::kWhite); }
Color WindowTextColor() { return ParseSystemColor(u"windowText").value_or(Color::kBlack); }

}  // namespace nq

/*
 * Reads a shading element attribute by attribute into a `Shading`, and later reduces that to one
 * colour. Both readers fill a default `Shading` through `ReadShadingAttribute`; they differ in
 * whether an element without readable attributes yields that default or nothing. Resolving waits
 * for the theme: it picks fill and pattern colour, takes the pattern's share from its name and
 * mixes the two.
 */
#include "import/format/shading.h"

#include "import/format/attribute_values.h"
#include "import/sax/element.h"

namespace nq {
namespace {

constexpr int kWholeShare = 1000;

/// How much of the area the pattern's colour covers, in thousandths. Hatchings count as nothing.
int PatternShare(ShadingPattern pattern) {
  constexpr std::u16string_view kPercent = u"pct";
  const std::u16string_view name = NameOf(pattern);
  // `solid` has no number in its name, so it is told apart here; the other names without the
  // prefix give 0.
  if (!name.starts_with(kPercent)) return pattern == ShadingPattern::solid ? kWholeShare : 0;

  // The names of the odd eighths drop their half per cent.
  const int percent = ParseLeadingInt32(name.substr(kPercent.size()), Overflow::kClamp);
  // pct20 gives 200; pct12 leaves a remainder of 2 by 5 and gives 120 + 5 = 125, and pct37 gives
  // 375.
  return percent * 10 + (percent % 5 == 0 ? 0 : 5);
}

// `share` must lie within 0 to 1000, or a channel leaves its byte. The division cuts off: black on
// white at 125 gives 255 * 875 / 1000 = 223.
Color ShadingPatternMix(Color foreground, Color background, int share) {
  const auto mix = [&](uint8_t (*channel)(Color)) {
    return static_cast<uint8_t>((channel(background) * (kWholeShare - share) + channel(foreground) * share) /
                                kWholeShare);
  };
  return Rgb(mix(Red), mix(Green), mix(Blue));
}

/// The RGB value stands in for a theme colour that the theme lacks.
std::optional<Color> ThemeColorOrRgb(const ThemeColorRef& reference, Color rgb, const Theme& theme) {
  if (const auto color = theme.ResolveThemeColor(reference)) return color;
  // An unset colour becomes nothing, so that each caller can put its own default in its place.
  return rgb == Color::kUnset ? std::nullopt : std::optional(rgb);
}

/// Whether the attribute is one of the shading's that could be read.
bool ReadShadingAttribute(const Attribute& attribute, Shading& shading) {
  const std::u16string_view text = attribute.value;
  switch (attribute.WordName()) {
    // An unknown name empties the pattern and still counts as read, so a style that states one
    // does not inherit.
    case At::val: shading.pattern = ParseName<ShadingPattern>(text); return true;
    case At::color: return AssignIfGiven(shading.color, ParseHexColor(text));
    case At::themeColor: shading.themeColor.color = ParseThemeColorIndex(text); return true;
    case At::themeShade: shading.themeColor.shade = ParseShadeOrTint(text); return true;
    case At::themeTint: shading.themeColor.tint = ParseShadeOrTint(text); return true;
    case At::fill: return AssignIfGiven(shading.fill, ParseHexColor(text));
    case At::themeFill: shading.themeFill.color = ParseThemeColorIndex(text); return true;
    case At::themeFillShade: shading.themeFill.shade = ParseShadeOrTint(text); return true;
    case At::themeFillTint: shading.themeFill.tint = ParseShadeOrTint(text); return true;
    default: return false;
  }
}

}  // namespace

Shading ReadShading(const Element& element) {
  Shading shading;
  for (const Attribute& attribute : element.Attributes()) ReadShadingAttribute(attribute, shading);
  return shading;
}

std::optional<Shading> CollectShading(const Element& element) {
  Shading shading;
  bool isGiven = false;
  // `|=` does not short-circuit, so the attributes after the first readable one are read too.
  for (const Attribute& attribute : element.Attributes()) isGiven |= ReadShadingAttribute(attribute, shading);
  return isGiven ? std::optional(shading) : std::nullopt;
}

Color ResolveShadingColor(const Shading& shading, Color fallback, const Theme& theme) {
  if (!shading.pattern) return fallback;

  const std::optional<Color> fill = ThemeColorOrRgb(shading.themeFill, shading.fill, theme);
  const int share = PatternShare(*shading.pattern);
  // Without a share the fill stands alone, and the pattern's colour is not even looked up.
  if (share == 0) return fill.value_or(fallback);

  const Color color = ThemeColorOrRgb(shading.themeColor, shading.color, theme).value_or(WindowTextColor());
  // A pattern without a fill is mixed with white, not with `fallback`: black at 500 gives a grey
  // of 127.
  return ShadingPatternMix(color, fill.value_or(Color::kWhite), share);
}

bool IsTooDarkForBlackText(Color color) {
  constexpr uint32_t kDarkestReadableLuma = 61;
  // The weights add up to 0x01010101, so white comes to exactly 2^32 - 1 and the sum cannot
  // overflow 32 bits. A grey keeps its own value as luma: 60 is too dark, 61 is not.
  const uint32_t luma = (Red(color) * 5036060u + Green(color) * 9886846u + Blue(color) * 1920103u) >> 24;
  return IsRgb(color) && luma < kDarkestReadableLuma;
}

}  // namespace nq

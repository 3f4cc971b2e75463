/*
 * Keeps a colour as RGB and HSL together and applies colour transforms to it one at a time.
 * ApplyColorTransform offers a transform to the opacity first, then to the helpers for a single
 * channel, for HSL and for all channels; a helper that returns nothing passes it on to the next.
 * Results go back through SetRgb or SetHsl, which recompute the other view. Percentages and angles
 * come in as integers scaled by kWholePercentage and kFullCircle.
 */
#include "import/ooxml/color_choice.h"

#include <algorithm>

#include "core/numbers.h"

namespace nq::ooxml {
namespace {

constexpr int64_t kChannelMax = 255;

int64_t TimesFraction(int64_t value, int32_t fraction) { return MulDiv64(value, fraction, kWholePercentage); }

// The default branch serves El::alpha, as ApplyColorTransform passes in only the three opacity
// kinds. The sum is 64 bits wide and clamped last, so an offset of -30% on an opacity of 20% gives
// 0.
int32_t TransformedAlpha(int64_t alpha, const ColorTransform& transform) {
  switch (transform.element) {
    case El::alphaMod: alpha = TimesFraction(alpha, transform.value); break;
    case El::alphaOff: alpha += transform.value; break;
    default: alpha = transform.value; break;
  }
  return static_cast<int32_t>(std::clamp<int64_t>(alpha, 0, kWholePercentage));
}

/// Nothing for a transform that does not work on a single channel.
std::optional<Color> WithChannelTransformed(Color color, const ColorTransform& transform) {
  int64_t red = Red(color), green = Green(color), blue = Blue(color);
  // For an absolute value or an offset the percentage is taken of 255, so redOff at 20% adds 51.
  // The Mod kinds scale the channel itself.
  const int64_t amount = TimesFraction(kChannelMax, transform.value);
  switch (transform.element) {
    case El::red: red = amount; break;
    case El::green: green = amount; break;
    case El::blue: blue = amount; break;
    case El::redMod: red = TimesFraction(red, transform.value); break;
    case El::greenMod: green = TimesFraction(green, transform.value); break;
    case El::blueMod: blue = TimesFraction(blue, transform.value); break;
    case El::redOff: red += amount; break;
    case El::greenOff: green += amount; break;
    case El::blueOff: blue += amount; break;
    default: return std::nullopt;
  }
  return Rgb(Saturate<uint8_t>(red), Saturate<uint8_t>(green), Saturate<uint8_t>(blue));
}

/// Nothing for a transform that does not work on hue, saturation or luminance.
std::optional<Hsl> WithHslTransformed(Hsl hsl, const ColorTransform& transform) {
  const double value = transform.value;
  const double fraction = value / kWholePercentage;
  switch (transform.element) {
    case El::hue: hsl.hue = value / kFullCircle; break;
    case El::hueMod: hsl.hue = hsl.hue * value / kWholePercentage; break;
    case El::hueOff: hsl.hue += value / kFullCircle; break;
    case El::sat: hsl.saturation = fraction; break;
    case El::satMod: hsl.saturation = hsl.saturation * value / kWholePercentage; break;
    case El::satOff: hsl.saturation += fraction; break;
    case El::lum: hsl.lightness = fraction; break;
    case El::lumMod:
    case El::shade: hsl.lightness = hsl.lightness * value / kWholePercentage; break;
    case El::lumOff: hsl.lightness += fraction; break;
    // Moves the lightness towards white: 0.4 with a tint of 25% becomes 0.1 + 0.75 = 0.85, and a
    // tint of 100% changes nothing.
    case El::tint: hsl.lightness = hsl.lightness * fraction + (1 - fraction); break;
    default: return std::nullopt;
  }
  return hsl;
}

/// Nothing when the transform is of another kind or leaves the colour as it is.
std::optional<Color> WithAllChannelsTransformed(Color color, El transform) {
  const uint8_t red = Red(color), green = Green(color), blue = Blue(color);
  const auto subtractedFrom = [&](uint8_t top) {
    return Rgb(static_cast<uint8_t>(top - red), static_cast<uint8_t>(top - green),
               static_cast<uint8_t>(top - blue));
  };
  if (transform == El::inv) return subtractedFrom(kChannelMax);
  // For a grey, comp would subtract each channel from itself and give black, so a grey is left
  // alone. The test comes after inv, which does change a grey.
  if (red == green && green == blue) return std::nullopt;
  if (transform == El::comp) return subtractedFrom(std::max({red, green, blue}));
  if (transform != El::gray) return std::nullopt;
  const auto gray = static_cast<uint8_t>((red + green + blue) / 3);
  return Rgb(gray, gray, gray);
}

}  // namespace

void EG_ColorChoice::SetRgb(Color color) {
  rgb = color;
  hsl = RgbToHsl(color);
}

void EG_ColorChoice::SetHsl(Hsl color) {
  // Transforms may overshoot 0..1, so the limits are applied here, before the RGB is derived.
  hsl = {std::clamp(color.hue, 0.0, 1.0), std::clamp(color.saturation, 0.0, 1.0),
         std::clamp(color.lightness, 0.0, 1.0)};
  rgb = HslToRgb(hsl);
}

void EG_ColorChoice::SetDefault(Color defaultRgb, int32_t defaultAlpha) {
  if (!rgb) SetRgb(defaultRgb);
  if (!alpha) alpha = defaultAlpha;
}

void EG_ColorChoice::ApplyColorTransform(const ColorTransform& transform) {
  const El kind = transform.element;
  if (kind == El::alpha || kind == El::alphaMod || kind == El::alphaOff) {
    // An opacity not yet set counts as full, so alphaMod at 50% then gives 50%.
    alpha = TransformedAlpha(alpha.value_or(kWholePercentage), transform);
  } else if (const auto color = WithChannelTransformed(rgb.value_or(Color::kBlack), transform)) {
    SetRgb(*color);
  } else if (const auto shifted = WithHslTransformed(hsl, transform)) {
    // Has to be noted before SetHsl, which gives rgb a value in any case.
    const bool hadColor = rgb.has_value();
    SetHsl(*shifted);
    // Darkening no colour does not make it black.
    if (!hadColor && hsl.hue == 0 && hsl.saturation == 0 && hsl.lightness == 0) rgb.reset();
  } else if (rgb) {
    if (const auto mixed = WithAllChannelsTransformed(*rgb, kind)) SetRgb(*mixed);
  }
}

// The order matters: on a lightness of 0.8, lumMod 50% then lumOff 20% gives 0.6, and the reverse
// gives 0.5.
void EG_ColorChoice::ApplyTransforms(std::span<const ColorTransform> list) {
  for (const ColorTransform& transform : list) ApplyColorTransform(transform);
}

}  // namespace nq::ooxml

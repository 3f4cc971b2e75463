/*
 * Turns a colour element and its child transforms into an EG_ColorChoice. ReadColorElement walks
 * the children of the holder, lets ReadColorChoice set the base colour and then applies the
 * transforms in document order. For a placeholder the transforms are also stored, so that
 * ReplacePlaceholderColors can replay them on the real colour.
 */
#include "import/ooxml/color_reader.h"

#include "core/drawing_values.h"
#include "core/measures.h"
#include "import/ooxml/attributes.h"
#include "import/ooxml/preset_colors.h"
#include "import/ooxml/theme.h"

namespace nq::ooxml {
namespace {

// The two lists name the same slots in the same order.
static_assert(kVocabularySize<SchemeColor> == kVocabularySize<ThemeColor>);
// ReadSchemeColor casts one enum to the other, so phClr has to land on the slot none.
static_assert(static_cast<ThemeColor>(SchemeColor::phClr) == ThemeColor::none);

// The kind of transform decides which number format is accepted. Nothing means that the transform
// is unknown or its value did not parse, and ReadColorTransform then drops it.
std::optional<int32_t> ParseTransformValue(El transform, std::u16string_view text) {
  switch (transform) {
    case El::alpha:
    case El::shade:
    case El::tint:
    case El::red:
    case El::green:
    case El::blue:
    case El::sat:
    case El::lum: return ParsePositiveFixedPercentage(text);
    case El::alphaMod:
    case El::hueMod:
    case El::redMod:
    case El::greenMod:
    case El::blueMod: return ParsePositivePercentage(text);
    case El::alphaOff: return ParseFixedPercentage(text);
    case El::redOff:
    case El::greenOff:
    case El::blueOff:
    case El::satMod:
    case El::satOff:
    case El::lumMod:
    case El::lumOff: return ParsePercentage(text);
    case El::hue: return ParsePositiveFixedAngle(text);
    case El::hueOff: return ParseInt32(text);
    // These take no value. The 0 only marks them as valid, since ReadColorTransform would skip
    // them if they gave nothing.
    case El::comp:
    case El::gray:
    case El::inv: return 0;
    default: return std::nullopt;
  }
}

void ReadColorTransform(const Element& element, EG_ColorChoice& color) {
  const El name = element.NameIn(Ns::a);
  const auto value = ParseTransformValue(name, element.Val().value_or(u""));
  if (!value) return;
  const ColorTransform transform{name, *value};
  color.ApplyColorTransform(transform);
  if (color.isPlaceholder) color.transforms.push_back(transform);
}

void ReadHslColor(const Element& element, EG_ColorChoice& color) {
  const double hue = ParseAttribute(element, At::hue, ParsePositiveFixedAngle).value_or(0);
  const double saturation = ParseAttribute(element, At::sat, ParsePositiveFixedPercentage).value_or(0);
  const double luminance = ParseAttribute(element, At::lum, ParsePositiveFixedPercentage).value_or(0);
  color.SetHsl({hue / kFullCircle, saturation / kWholePercentage, luminance / kWholePercentage});
}

// Each channel goes through the absolute channel transform. On a colour not yet set the first one
// starts from black, so r at 100% alone gives 255, 0, 0. With no readable channel the colour stays
// unset.
void ReadScRgbColor(const Element& element, EG_ColorChoice& color) {
  const auto readChannel = [&](At name, El channel) {
    if (const auto value = ParseAttribute(element, name, ParsePositiveFixedPercentage)) {
      color.ApplyColorTransform({channel, *value});
    }
  };
  readChannel(At::r, El::red);
  readChannel(At::g, El::green);
  readChannel(At::b, El::blue);
}

void ReadSchemeColor(const Element& element, const Theme& theme, EG_ColorChoice& color) {
  const auto name = element.ReadValName<SchemeColor>();
  if (!name) return;
  const EG_ColorChoice& slot = theme.SchemeColor(static_cast<ThemeColor>(*name));
  // Copied field by field, so that the slot's own choice and transforms do not come along.
  color.rgb = slot.rgb;
  color.hsl = slot.hsl;
  color.alpha = slot.alpha;
  color.isPlaceholder = name == SchemeColor::phClr;
}

/// False for an element that is no colour.
bool ReadColorChoice(const Element& element, const Theme& theme, EG_ColorChoice& color) {
  std::optional<Color> rgb;
  switch (element.NameIn(Ns::a)) {
    case El::hslClr: ReadHslColor(element, color); break;
    case El::scrgbClr: ReadScRgbColor(element, color); break;
    case El::schemeClr: ReadSchemeColor(element, theme, color); break;
    case El::prstClr: rgb = ParseAttribute(element, At::val, ParsePresetColor); break;
    case El::srgbClr: rgb = element.ReadValColor(); break;
    case El::sysClr: rgb = ParseAttribute(element, At::val, ParseSystemColor); break;
    default: return false;
  }
  // A value that did not parse or is no RGB colour leaves the colour as it was. The element still
  // counts as a colour, and its transforms are still read.
  if (rgb && IsRgb(*rgb)) color.SetRgb(*rgb);
  return true;
}

}  // namespace

EG_ColorChoice ReadColorElement(const Element& holder, const Theme& theme) {
  EG_ColorChoice color;
  for (const Element& element : holder.Children()) {
    color.choice.reset();
    if (!ReadColorChoice(element, theme, color)) continue;
    color.choice = element.Name();
    for (const Element& transform : element.Children()) ReadColorTransform(transform, color);
  }
  return color;
}

}  // namespace nq::ooxml

/*
 * Reads border elements into sets of six sides, lays one set over another and works out how wide a
 * border is drawn. Whether a side has a style at all carries the merging: a side without one is
 * passed over, while the style "none" is a real value that replaces a border.
 */
#include "import/format/borders.h"

#include <algorithm>

#include "core/measures.h"
#include "import/format/attribute_values.h"
#include "import/sax/element.h"

namespace nq {
namespace {

// Unset and MergeBorderSet both walk this list, so a side missing here would be neither cleared
// nor merged.
constexpr BorderSpec BorderSet::*kBorderSides[] = {&BorderSet::top,   &BorderSet::left,    &BorderSet::bottom,
                                                   &BorderSet::right, &BorderSet::between, &BorderSet::bar};

// Negative lengths become 0. The 64-bit result leaves room for the caller to multiply a clamped
// length by the twips of a point.
int64_t ParseBorderLength(std::u16string_view text) {
  return std::max(0, ParseLeadingInt32(text, Overflow::kClamp));
}

}  // namespace

BorderSet BorderSet::Unset() {
  BorderSet set;
  // A new BorderSpec has the style "none", which would count as given.
  for (const auto side : kBorderSides) (set.*side).style.reset();
  return set;
}

BorderSpec ReadBorder(const Element& side) {
  BorderSpec border;
  for (const Attribute& attribute : side.Attributes()) {
    const std::u16string_view text = attribute.value;
    switch (attribute.WordName()) {
      // A missing or unknown style yields "none", so the side still counts as given.
      case At::val: border.style = ParseName<BorderStyle>(text).value_or(BorderStyle::none); break;
      case At::sz: border.size = Saturate<uint32_t>(ParseBorderLength(text)); break;
      case At::space: border.space = Saturate<uint32_t>(ParseBorderLength(text) * kTwipsPerPoint); break;
      case At::color: AssignIfGiven(border.color, ParseHexColor(text)); break;
      case At::themeColor: border.themeColor.color = ParseThemeColorIndex(text); break;
      case At::themeShade: border.themeColor.shade = ParseShadeOrTint(text); break;
      case At::themeTint: border.themeColor.tint = ParseShadeOrTint(text); break;
      case At::shadow: border.shadow = IsOn(text); break;
      case At::frame: border.frame = IsOn(text); break;
      default: break;
    }
  }
  return border;
}

BorderSet ReadParagraphBorders(const Element& borders) {
  BorderSet set = BorderSet::Unset();
  for (const Element& side : borders.Children()) {
    switch (side.WordName()) {
      case El::top: set.top = ReadBorder(side); break;
      case El::left:
      case El::start: set.left = ReadBorder(side); break;
      case El::bottom: set.bottom = ReadBorder(side); break;
      case El::right:
      case El::end: set.right = ReadBorder(side); break;
      case El::between:
      case El::insideH: set.between = ReadBorder(side); break;
      case El::bar:
      case El::insideV: set.bar = ReadBorder(side); break;
      default: break;
    }
  }
  return set;
}

void MergeBorderSet(BorderSet& target, const BorderSet& source) {
  for (const auto side : kBorderSides) {
    // The side is replaced whole; size or colour of the old one never mixes with the new.
    if ((source.*side).style) target.*side = source.*side;
  }
}

uint32_t EighthPointsToTwips(uint64_t eighths) {
  // Adding 4 rounds to the nearest twip, halves upwards: 1 eighth is 2.5 twips and gives 3.
  return Saturate<int32_t>((eighths * kTwipsPerPoint + 4) / 8);
}

uint32_t BorderWidthToTwips(const BorderSpec& border, ArtBorderUnit artUnit) {
  // Also ensures that the style can be dereferenced below.
  if (!border.IsDrawn()) return 0;

  const uint64_t size = border.size;
  const uint32_t lines = border.style == BorderStyle::triple    ? 3
                         : border.style == BorderStyle::double_ ? 2
                                                                : 1;
  if (size == 0) return lines * kThinnestBorder;
  if (artUnit == ArtBorderUnit::kPoints && !IsLineBorderStyle(*border.style))
    return EighthPointsToTwips(size * 8);
  // A thick line counts double: size 12 gives 24 eighths, or 60 twips. A triple border of size 4
  // gives 12 eighths, or 30 twips.
  return EighthPointsToTwips(size * (border.style == BorderStyle::thick ? 2 : lines));
}

}  // namespace nq

// DrawingML fills, and how a fill is completed from a shape style.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/drawing_values.h"
#include "core/sides.h"
#include "import/ooxml/color_choice.h"

namespace nq::ooxml {

/// Insets from the four edges, as fractions of the size.
using CT_RelativeRect = Sides<int32_t>;

struct CT_NoFillProperties {};
struct CT_GroupFillProperties {};

struct CT_SolidColorFillProperties {
  EG_ColorChoice color;
};

struct CT_GradientStop {
  EG_ColorChoice color;
  std::optional<int32_t> pos;  // 0..kWholePercentage
};

using CT_GradientStopList = std::vector<CT_GradientStop>;

struct CT_LinearShadeProperties {
  std::optional<int32_t> ang;
  std::optional<bool> scaled;
};

struct CT_PathShadeProperties {
  std::optional<PathShadeType> path;
  std::optional<CT_RelativeRect> fillToRect;
};

using EG_ShadeProperties = std::variant<std::monostate, CT_LinearShadeProperties, CT_PathShadeProperties>;

struct CT_GradientFillProperties {
  std::optional<CT_GradientStopList> gsLst;
  EG_ShadeProperties shade;
  std::optional<CT_RelativeRect> tileRect;
  std::optional<TileFlipMode> flip;
  std::optional<bool> rotWithShape;
};

/// Relationship ids.
struct CT_Blip {
  std::u16string embed;
  std::u16string link;
};

struct CT_TileInfoProperties {
  std::optional<int64_t> tx;
  std::optional<int64_t> ty;
  std::optional<int32_t> sx;
  std::optional<int32_t> sy;
  std::optional<TileFlipMode> flip;
  std::optional<RectAlignment> algn;
};

struct CT_StretchInfoProperties {
  std::optional<CT_RelativeRect> fillRect;
};

struct CT_BlipFillProperties {
  std::optional<CT_Blip> blip;
  std::optional<CT_RelativeRect> srcRect;
  std::variant<std::monostate, CT_TileInfoProperties, CT_StretchInfoProperties> fillMode;
  std::optional<uint32_t> dpi;
  std::optional<bool> rotWithShape;
};

struct CT_PatternFillProperties {
  EG_ColorChoice fgClr;
  EG_ColorChoice bgClr;
  std::optional<PresetPattern> prst;
};

struct EG_FillProperties {
  std::variant<std::monostate, CT_NoFillProperties, CT_SolidColorFillProperties, CT_GradientFillProperties,
               CT_BlipFillProperties, CT_PatternFillProperties, CT_GroupFillProperties>
      choice;

  bool IsSet() const { return choice.index() != 0; }

  /// The fill as the given kind, or null when another kind was chosen.
  template <typename Kind>
  Kind* As() {
    return std::get_if<Kind>(&choice);
  }
  template <typename Kind>
  const Kind* As() const {
    return std::get_if<Kind>(&choice);
  }
};

/// A line's fill is never a picture or group fill.
using EG_LineFillProperties = EG_FillProperties;

/// Gives an unset value that of the style.
template <typename T>
void InheritValue(std::optional<T>& value, const std::optional<T>& style) {
  if (!value) value = style;
}

/// An unset fill becomes the style's; a fill of the style's kind takes the values it lacks.
void InheritFillProperties(EG_FillProperties& fill, const EG_FillProperties& style);

/// Gives the `phClr` colours of a theme style the colour of the reference that selected it.
void ReplacePlaceholderColors(EG_FillProperties& style, const EG_ColorChoice& reference);

/// Leaves at least two stops in ascending order, each with a position, a colour and an opacity.
void NormaliseGradientFill(CT_GradientFillProperties& gradient);

/// The one colour that stands for a gradient: every stretch between stops weighs as much as it is long.
EG_ColorChoice AverageGradientColor(CT_GradientFillProperties gradient);

}  // namespace nq::ooxml

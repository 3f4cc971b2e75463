// Shading of runs, paragraphs and cells, and the one colour that the host shows for it.
#pragma once

#include <optional>

#include "core/color.h"
#include "core/word_values.h"
#include "import/ooxml/theme.h"

namespace nq {

class Element;

struct Shading {
  Color color = Color::kUnset;  // of the pattern
  Color fill = Color::kUnset;
  ThemeColorRef themeColor;
  ThemeColorRef themeFill;
  std::optional<ShadingPattern> pattern = ShadingPattern::nil;  // nothing: a name that the schema lacks

  bool operator==(const Shading&) const = default;
};

/// Reads the attributes of `w:shd`.
Shading ReadShading(const Element& element);
/// As a style states it: nothing when none of the attributes could be read, so that the inherited one holds.
std::optional<Shading> CollectShading(const Element& element);

/// The fill with the pattern's share of the colour mixed in; `fallback` when the shading paints nothing.
Color ResolveShadingColor(const Shading& shading, Color fallback, const Theme& theme);

/// Automatic text turns white on such a background. False for the markers.
bool IsTooDarkForBlackText(Color color);

}  // namespace nq

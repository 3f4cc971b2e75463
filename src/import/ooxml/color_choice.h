// A DrawingML colour, resolved as it is read, and the arithmetic of the colour transforms.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/color.h"
#include "core/measures.h"
#include "core/names.h"

namespace nq::ooxml {

struct ColorTransform {
  El element;
  int32_t value = 0;
};

/// The RGB and the HSL are two views of one colour; every operation keeps them in step.
struct EG_ColorChoice {
  std::optional<El> choice;  // the colour element that was read
  std::optional<Color> rgb;
  Hsl hsl;
  std::optional<int32_t> alpha;  // 0..kWholePercentage

  /// `phClr` in a theme style stands for the colour of the shape that uses the style, so its transforms are
  /// kept until that colour is known.
  bool isPlaceholder = false;
  std::vector<ColorTransform> transforms;

  void SetRgb(Color color);
  void SetHsl(Hsl color);

  /// Fills in whichever of the colour and the opacity is missing.
  void SetDefault(Color defaultRgb, int32_t defaultAlpha);

  void ApplyColorTransform(const ColorTransform& transform);
  void ApplyTransforms(std::span<const ColorTransform> list);
};

}  // namespace nq::ooxml

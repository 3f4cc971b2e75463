#include "import/drawing/shape_appearance.h"

#include <optional>

#include "import/drawing/drawing_frame.h"

namespace nq {
namespace {

constexpr int32_t kDefaultLineWidth = 9525;
constexpr int32_t kDefaultMiterLimit = 8 * kWholePercentage;

/// Returns the fill's colour, which is complete; null when nothing is filled.
const ooxml::EG_ColorChoice* MakeSolid(ooxml::EG_FillProperties& fill, Color defaultColor) {
  using Solid = ooxml::CT_SolidColorFillProperties;
  if (!fill.IsSet() || fill.As<ooxml::CT_NoFillProperties>()) return nullptr;
  if (auto* gradient = fill.As<ooxml::CT_GradientFillProperties>()) {
    fill.choice = Solid{AverageGradientColor(std::move(*gradient))};
  } else if (!fill.As<Solid>()) {
    fill.choice = Solid{};
  }
  ooxml::EG_ColorChoice& color = std::get<Solid>(fill.choice).color;
  color.SetDefault(defaultColor, kWholePercentage);
  return &color;
}

void CompleteDash(ooxml::CT_LineProperties& line) {
  if (std::holds_alternative<std::monostate>(line.dash)) line.dash = ooxml::CT_PresetLineDashProperties{};
  if (auto* preset = std::get_if<ooxml::CT_PresetLineDashProperties>(&line.dash)) {
    preset->val = preset->val.value_or(ooxml::PresetLineDash::solid);
  }
}

void CompleteLineEnd(ooxml::CT_LineEndProperties& end) {
  end = {end.type.value_or(ooxml::LineEndType::none), end.w.value_or(ooxml::LineEndSize::med),
         end.len.value_or(ooxml::LineEndSize::med)};
}

}  // namespace

void ApplyFillToShape(ooxml::EG_FillProperties& fill, Color defaultColor, CFIShape& node) {
  std::optional<ooxml::EG_ColorChoice> average;
  if (auto* gradient = fill.As<ooxml::CT_GradientFillProperties>()) {
    ooxml::NormaliseGradientFill(*gradient);
    average = ooxml::AverageGradientColor(*gradient);
  }
  const ooxml::EG_ColorChoice* color = average ? &*average : MakeSolid(fill, defaultColor);
  node.hasFill = color != nullptr;
  if (!color) return;
  node.fillColor = color->rgb;
  node.opacity = MulDiv(CFIShape::kOpaque, *color->alpha, kWholePercentage);
}

void ApplyLineToShape(ooxml::CT_LineProperties& line, Color defaultColor, CFIShape& node) {
  node.hasLine = MakeSolid(line.fill, defaultColor) != nullptr;
  CompleteDash(line);
  line.join = line.join.value_or(El::round);
  if (line.join == El::miter) line.miterLim = line.miterLim.value_or(kDefaultMiterLimit);
  CompleteLineEnd(line.headEnd);
  CompleteLineEnd(line.tailEnd);
  line.w = line.w.value_or(kDefaultLineWidth);
  node.lineWidth = ToTwips(*line.w);
  if (!node.hasLine) return;
  line.cap = line.cap.value_or(ooxml::LineCap::flat);
  line.cmpd = line.cmpd.value_or(ooxml::CompoundLine::sng);
  line.algn = line.algn.value_or(ooxml::PenAlignment::ctr);
}

}  // namespace nq

/*
 * Completes fills from a shape style, puts real colours in place of placeholders and prepares
 * gradients for use. InheritFillProperties fills the gaps through InheritChoice, which picks the
 * InheritFrom overload for the chosen kind; a gradient uses it again for its shade.
 * NormaliseGradientFill sets up what AverageGradientColor depends on: stops in ascending order,
 * with position, colour and opacity present.
 */
#include "import/ooxml/fill.h"

#include <algorithm>

namespace nq::ooxml {
namespace {

// Colour and opacity are inherited separately, so a fill with its own colour can still take the
// style's opacity. SetRgb brings the HSL along, which copying rgb alone would not.
void InheritFrom(EG_ColorChoice& color, const EG_ColorChoice& style) {
  if (!color.rgb && style.rgb) color.SetRgb(*style.rgb);
  InheritValue(color.alpha, style.alpha);
}

void InheritFrom(CT_SolidColorFillProperties& solid, const CT_SolidColorFillProperties& style) {
  InheritFrom(solid.color, style.color);
}

void InheritFrom(CT_PatternFillProperties& pattern, const CT_PatternFillProperties& style) {
  InheritFrom(pattern.fgClr, style.fgClr);
  InheritFrom(pattern.bgClr, style.bgClr);
  InheritValue(pattern.prst, style.prst);
}

void InheritFrom(CT_LinearShadeProperties& shade, const CT_LinearShadeProperties& style) {
  InheritValue(shade.ang, style.ang);
  InheritValue(shade.scaled, style.scaled);
}

void InheritFrom(CT_PathShadeProperties& shade, const CT_PathShadeProperties& style) {
  InheritValue(shade.fillToRect, style.fillToRect);
  InheritValue(shade.path, style.path);
}

// Declared ahead because this overload and InheritChoice use each other, and argument-dependent
// lookup would not find a function of the unnamed namespace when the template is instantiated.
void InheritFrom(CT_GradientFillProperties& gradient, const CT_GradientFillProperties& style);

/// An open choice becomes the style's. One of the `Kinds` inherits from a style that chose the same kind.
template <typename... Kinds, typename Choice>
void InheritChoice(Choice& choice, const Choice& style) {
  const auto inherit = [](auto* own, const auto* styled) {
    // Both pointers are set only when the two sides hold the same kind; otherwise the fill keeps
    // its own choice untouched.
    if (own && styled) InheritFrom(*own, *styled);
  };
  if (std::holds_alternative<std::monostate>(choice)) {
    choice = style;
  } else {
    (inherit(std::get_if<Kinds>(&choice), std::get_if<Kinds>(&style)), ...);
  }
}

void InheritFrom(CT_GradientFillProperties& gradient, const CT_GradientFillProperties& style) {
  // The stop list is inherited whole or not at all; stops are not merged one by one.
  InheritValue(gradient.gsLst, style.gsLst);
  InheritChoice<CT_LinearShadeProperties, CT_PathShadeProperties>(gradient.shade, style.shade);
  InheritValue(gradient.tileRect, style.tileRect);
  InheritValue(gradient.flip, style.flip);
  InheritValue(gradient.rotWithShape, style.rotWithShape);
}

void ReplacePlaceholder(EG_ColorChoice& color, const EG_ColorChoice& reference) {
  if (!color.isPlaceholder) return;
  // Has to be taken out first, as the assignment below overwrites the list with that of the
  // reference.
  const std::vector<ColorTransform> transforms = std::move(color.transforms);
  color = reference;
  color.ApplyTransforms(transforms);
}

/// Stops without a position come last. Of stops at one position the last is kept.
void SortGradientStops(CT_GradientStopList& stops) {
  // The reversal makes the stable sort put the later of two stops at one position first, and
  // std::unique keeps the first. Red at 0, blue at 50% and green at 50% end as red and green.
  std::reverse(stops.begin(), stops.end());
  std::stable_sort(stops.begin(), stops.end(), [](const CT_GradientStop& a, const CT_GradientStop& b) {
    return a.pos && (!b.pos || *a.pos < *b.pos);
  });
  const auto atOnePosition = [](const CT_GradientStop& a, const CT_GradientStop& b) {
    // Two stops without a position compare equal too, so at most one of them remains.
    return a.pos == b.pos;
  };
  stops.erase(std::unique(stops.begin(), stops.end(), atOnePosition), stops.end());
}

}  // namespace

void InheritFillProperties(EG_FillProperties& fill, const EG_FillProperties& style) {
  InheritChoice<CT_SolidColorFillProperties, CT_GradientFillProperties, CT_PatternFillProperties>(
      fill.choice, style.choice);
}

void ReplacePlaceholderColors(EG_FillProperties& style, const EG_ColorChoice& reference) {
  if (!reference.choice) return;
  if (auto* solid = style.As<CT_SolidColorFillProperties>()) ReplacePlaceholder(solid->color, reference);
  if (auto* gradient = style.As<CT_GradientFillProperties>(); gradient && gradient->gsLst) {
    for (CT_GradientStop& stop : *gradient->gsLst) ReplacePlaceholder(stop.color, reference);
  }
}

void NormaliseGradientFill(CT_GradientFillProperties& gradient) {
  CT_GradientStopList& stops = gradient.gsLst ? *gradient.gsLst : gradient.gsLst.emplace();
  SortGradientStops(stops);
  if (stops.size() < 2) stops.resize(2);

  // With these defaults an empty gradient runs from black to white, and a lone stop at 40% runs to
  // white at 100%.
  stops[0].pos = stops[0].pos.value_or(0);
  stops[0].color.SetDefault(Color::kBlack, kWholePercentage);
  stops[1].pos = stops[1].pos.value_or(kWholePercentage);
  stops[1].color.SetDefault(Color::kWhite, kWholePercentage);

  const auto isIncomplete = [](const CT_GradientStop& stop) { return !stop.pos || !stop.color.rgb; };
  stops.erase(std::find_if(stops.begin() + 2, stops.end(), isIncomplete), stops.end());
  for (CT_GradientStop& stop : stops) stop.color.alpha = stop.color.alpha.value_or(kWholePercentage);

  gradient.flip = gradient.flip.value_or(TileFlipMode::none);
}

// Takes a copy because normalising reorders and completes the stops. The dereferences below rely
// on that step.
EG_ColorChoice AverageGradientColor(CT_GradientFillProperties gradient) {
  NormaliseGradientFill(gradient);
  const CT_GradientStopList& stops = *gradient.gsLst;

  const auto average = [&stops](auto component) {
    // The first colour also covers the stretch before its stop, and the last one the stretch
    // after. With black at 0 and white at 50%, red averages 127.5 over the first half and 255 over
    // the second, which gives 191 after truncation.
    int64_t previousValue = component(stops.front().color);
    int64_t previousPos = *stops.front().pos;
    int64_t sum = previousValue * previousPos;
    for (const CT_GradientStop& stop : stops) {
      const int64_t value = component(stop.color);
      sum += (previousValue + value) * (*stop.pos - previousPos) / 2;
      previousValue = value;
      previousPos = *stop.pos;
    }
    return (sum + previousValue * (kWholePercentage - previousPos)) / kWholePercentage;
  };
  const auto channel = [&average](auto get) {
    return static_cast<uint8_t>(average([get](const EG_ColorChoice& color) { return get(*color.rgb); }));
  };

  EG_ColorChoice result;
  result.SetRgb(Rgb(channel(Red), channel(Green), channel(Blue)));
  result.alpha = static_cast<int32_t>(average([](const EG_ColorChoice& color) { return *color.alpha; }));
  return result;
}

}  // namespace nq::ooxml

/*
 * Reads a width as a type and a value, and turns it into twips once the length that a percentage
 * refers to is known. A value whose form does not suit its type is left at 0 while the type is
 * kept.
 */
#include "import/format/width.h"

#include "core/measures.h"
#include "core/numbers.h"
#include "import/sax/element.h"

namespace nq {

WidthSpec ReadWidth(const Element& element) {
  WidthSpec width;
  width.type =
      ParseName<WidthType>(element.FindWordAttribute(At::type).value_or(u"")).value_or(WidthType::dxa);

  const auto measurement = ParseMeasurementOrPercent(element.FindWordAttribute(At::w).value_or(u""));
  if (!measurement) return width;

  // Twips take a number or a measure; fiftieths of a percent take a number or a percentage.
  using Kind = Measurement::Kind;
  switch (width.type) {
    case WidthType::dxa:
      // A percentage under the type `dxa` is ignored, and the value stays 0.
      if (measurement->kind != Kind::kPercentage) width.value = measurement->value;
      break;
    case WidthType::pct:
      if (measurement->kind == Kind::kPercentage) {
        // Brings the percentage from a scale on which the whole is `kWholePercentage` to one on
        // which it is 5000.
        width.value = measurement->value / (kWholePercentage / kWholeWidth);
      } else if (measurement->kind == Kind::kNumber) {
        width.value = measurement->value;
      }
      break;
    default: break;
  }
  return width;
}

int32_t ReadWidthTwips(const Element& element) {
  const WidthSpec width = ReadWidth(element);
  return width.type == WidthType::dxa ? width.value : 0;
}

int32_t WidthToTwips(const WidthSpec& width, int32_t base) {
  switch (width.type) {
    case WidthType::dxa: return width.value;
    case WidthType::pct:
      // Half of the divisor is added to round: 2500 of a base of 9001 gives 22505000 / 5000 =
      // 4501. The product needs 64 bits.
      return Saturate<int32_t>((int64_t{width.value} * base + kWholeWidth / 2) / kWholeWidth);
    default: return 0;
  }
}

}  // namespace nq

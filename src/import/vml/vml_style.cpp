#include "import/vml/vml_style.h"

#include <algorithm>

#include "import/ooxml/attributes.h"
#include "import/vml/vml_values.h"

namespace nq {
namespace {

struct StyleProperty {
  std::u16string_view name;
  std::u16string_view value;
};

constexpr Keyword<ShapeAlignment> kHorizontalAlignments[] = {
    {u"absolute", ShapeAlignment::kOffset}, {u"from-left", ShapeAlignment::kStart},
    {u"left", ShapeAlignment::kStart},      {u"center", ShapeAlignment::kCenter},
    {u"right", ShapeAlignment::kEnd},       {u"inside", ShapeAlignment::kInside},
    {u"outside", ShapeAlignment::kOutside},
};

constexpr Keyword<ShapeAlignment> kVerticalAlignments[] = {
    {u"absolute", ShapeAlignment::kOffset}, {u"from-top", ShapeAlignment::kStart},
    {u"top", ShapeAlignment::kStart},       {u"center", ShapeAlignment::kCenter},
    {u"bottom", ShapeAlignment::kEnd},      {u"inside", ShapeAlignment::kInside},
    {u"outside", ShapeAlignment::kOutside},
};

constexpr Keyword<HorizontalRelation> kHorizontalRelations[] = {
    {u"margin", HorizontalRelation::kMargin},
    {u"page", HorizontalRelation::kPage},
    {u"text", HorizontalRelation::kColumn},
    {u"char", HorizontalRelation::kCharacter},
    {u"left-margin-area", HorizontalRelation::kLeftMargin},
    {u"right-margin-area", HorizontalRelation::kRightMargin},
    {u"inner-margin-area", HorizontalRelation::kInsideMargin},
    {u"outer-margin-area", HorizontalRelation::kOutsideMargin},
};

constexpr Keyword<VerticalRelation> kVerticalRelations[] = {
    {u"margin", VerticalRelation::kMargin},
    {u"page", VerticalRelation::kPage},
    {u"text", VerticalRelation::kParagraph},
    {u"char", VerticalRelation::kLine},
    {u"line", VerticalRelation::kLine},
    {u"top-margin-area", VerticalRelation::kTopMargin},
    {u"bottom-margin-area", VerticalRelation::kBottomMargin},
    {u"inner-margin-area", VerticalRelation::kInsideMargin},
    {u"outer-margin-area", VerticalRelation::kOutsideMargin},
};

constexpr Keyword<SizeRelation> kWidthRelations[] = {
    {u"margin", SizeRelation::kMargin},
    {u"page", SizeRelation::kPage},
    {u"left-margin-area", SizeRelation::kStartMargin},
    {u"right-margin-area", SizeRelation::kEndMargin},
    {u"inner-margin-area", SizeRelation::kInsideMargin},
    {u"outer-margin-area", SizeRelation::kOutsideMargin},
};

constexpr Keyword<SizeRelation> kHeightRelations[] = {
    {u"margin", SizeRelation::kMargin},
    {u"page", SizeRelation::kPage},
    {u"top-margin-area", SizeRelation::kStartMargin},
    {u"bottom-margin-area", SizeRelation::kEndMargin},
    {u"inner-margin-area", SizeRelation::kInsideMargin},
    {u"outer-margin-area", SizeRelation::kOutsideMargin},
};

/// The text before the next `end`, or all of it. The `end` is taken too.
std::u16string_view TakeUpTo(std::u16string_view& text, char16_t end) {
  const std::u16string_view piece = text.substr(0, text.find(end));
  text.remove_prefix(std::min(piece.size() + 1, text.size()));
  return TrimSpaces(piece);
}

StyleProperty TakeStyleProperty(std::u16string_view& style) {
  const std::u16string_view name = TakeUpTo(style, u':');
  style.remove_prefix(std::min(style.find_first_not_of(u' '), style.size()));
  if (!style.starts_with(u'"') && !style.starts_with(u'\'')) return {name, TakeUpTo(style, u';')};

  const char16_t quote = style.front();
  style.remove_prefix(1);
  const std::u16string_view value = TakeUpTo(style, quote);
  TakeUpTo(style, u';');
  return {name, value};
}

/// The style counts tenths of a per cent. Returns whether it gave a percentage.
bool ApplyPercentage(std::u16string_view value, std::optional<int32_t>& percent) {
  constexpr int32_t kLimit = 10000;
  constexpr int32_t kNotUsed = -10001;
  constexpr int32_t kThousandthsPerTenth = 100;
  const int32_t tenths = ParseLengthWithUnit(value, 0, BareNumber::kCoordinate);
  if (tenths == kNotUsed) percent.reset();
  if (tenths < -kLimit || tenths > kLimit) return false;
  percent = tenths * kThousandthsPerTenth;
  return true;
}

template <typename Relation>
void ApplyAlignment(std::optional<ShapeAlignment> align, AxisPosition<Relation>& axis) {
  if (!align) return;
  axis.align = align;
  axis.percent.reset();
}

void ApplyPositionScheme(std::u16string_view value, VmlShape& shape) {
  if (shape.node->isMember || (value != u"absolute" && value != u"static")) return;
  shape.node->isInline = value == u"static";
  shape.flowsWithText = false;
}

void ApplyZIndex(std::u16string_view value, CFIShape& node) {
  // Word gives the shapes behind the text their order less this.
  constexpr int32_t kBehindTextBias = 0x1E000000;
  const int32_t index = ParseLeadingInt32(value, Overflow::kClamp);
  if (index < 0) node.isBehindText = true;
  node.zOrder =
      static_cast<uint32_t>(index < 0 && index >= -kBehindTextBias ? index + kBehindTextBias : index);
}

bool ApplyLengthProperty(const StyleProperty& property, platform::Resolution dpi, VmlShape& shape) {
  const std::u16string_view name = property.name;
  const auto set = [&](int32_t& length, int32_t resolution, BareNumber bareNumber = BareNumber::kNothing) {
    if (shape.node->isMember) bareNumber = BareNumber::kCoordinate;
    if (property.value != u"auto") length = ParseLengthWithUnit(property.value, resolution, bareNumber);
    return true;
  };
  Sides<int32_t>& distances = shape.node->distances;
  if (name == u"left" || name == u"margin-left") return set(shape.left, dpi.x);
  if (name == u"top" || name == u"margin-top") return set(shape.top, dpi.y);
  if (name == u"width") return set(shape.width, dpi.x);
  if (name == u"height") return set(shape.height, dpi.y);
  if (name == u"mso-wrap-distance-left") return set(distances.left, dpi.x, BareNumber::kEmu);
  if (name == u"mso-wrap-distance-right") return set(distances.right, dpi.x, BareNumber::kEmu);
  if (name == u"mso-wrap-distance-top") return set(distances.top, dpi.y, BareNumber::kEmu);
  if (name == u"mso-wrap-distance-bottom") return set(distances.bottom, dpi.y, BareNumber::kEmu);
  return false;
}

void ApplyLayoutProperty(const StyleProperty& property, VmlShape& shape) {
  const auto [name, value] = property;
  CFIShape& node = *shape.node;
  if (name == u"position") {
    ApplyPositionScheme(value, shape);
  } else if (name == u"z-index") {
    ApplyZIndex(value, node);
  } else if (name == u"mso-left-percent") {
    if (ApplyPercentage(value, node.horizontal.percent)) node.horizontal.align.reset();
  } else if (name == u"mso-top-percent") {
    if (ApplyPercentage(value, node.vertical.percent)) node.vertical.align.reset();
  } else if (name == u"mso-width-percent") {
    ApplyPercentage(value, node.relativeWidth.percent);
  } else if (name == u"mso-height-percent") {
    ApplyPercentage(value, node.relativeHeight.percent);
  } else if (name == u"mso-position-horizontal") {
    ApplyAlignment(FindKeyword(kHorizontalAlignments, value), node.horizontal);
  } else if (name == u"mso-position-vertical") {
    ApplyAlignment(FindKeyword(kVerticalAlignments, value), node.vertical);
  } else if (name == u"mso-position-horizontal-relative") {
    ooxml::Update(node.horizontal.relativeFrom, FindKeyword(kHorizontalRelations, value));
  } else if (name == u"mso-position-vertical-relative") {
    if (const auto relation = FindKeyword(kVerticalRelations, value))
      SetVerticalRelativeFrom(node, *relation);
  } else if (name == u"mso-width-relative") {
    ooxml::Update(node.relativeWidth.relativeFrom, FindKeyword(kWidthRelations, value));
  } else if (name == u"mso-height-relative") {
    ooxml::Update(node.relativeHeight.relativeFrom, FindKeyword(kHeightRelations, value));
  } else if (name == u"mso-fit-shape-to-text") {
    node.fitsText = ParseVmlBoolean(value).value_or(false);
  }
}

}  // namespace

void ParseVmlStyle(std::u16string_view style, platform::Resolution dpi, VmlShape& shape) {
  for (;;) {
    const StyleProperty property = TakeStyleProperty(style);
    if (property.name.empty() || property.value.empty()) return;
    if (!ApplyLengthProperty(property, dpi, shape)) ApplyLayoutProperty(property, shape);
  }
}

}  // namespace nq

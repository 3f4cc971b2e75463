#include "import/vml/vml_values.h"

#include <gtest/gtest.h>

#include "core/text.h"
#include "import/vml/vml_style.h"

namespace nq {
namespace {

TEST(VmlValues, ALengthBecomesTwipsByItsUnitOrByWhatABareNumberMeansThere) {
  const struct {
    std::u16string_view text;
    BareNumber bare;
    int32_t twips;
  } cases[] = {
      {u"10pt", BareNumber::kNothing, 200},     {u"467.55pt", BareNumber::kNothing, 9351},
      {u"-.99pt", BareNumber::kNothing, -19},   {u"1.5in", BareNumber::kNothing, 2160},
      {u"1cm", BareNumber::kNothing, 567},      {u"1mm", BareNumber::kNothing, 57},
      {u"2pc", BareNumber::kNothing, 480},      {u"3px", BareNumber::kNothing, 45},
      {u"5e-1pt", BareNumber::kNothing, 10},    {u"1e999pt", BareNumber::kNothing, INT32_MAX},
      {u"0e999pt", BareNumber::kNothing, 0},    {u"2em", BareNumber::kEmu, 0},
      {u"10", BareNumber::kNothing, 0},         {u"114300", BareNumber::kEmu, 180},
      {u"10.5pt", BareNumber::kCoordinate, 11},
  };
  for (const auto& [text, bare, twips] : cases)
    EXPECT_EQ(ParseLengthWithUnit(text, 96, bare), twips) << ToUtf8(text);
}

TEST(VmlValues, AFractionIsAShareOf65536WrittenAsADecimalOrWithAnF) {
  EXPECT_EQ(ParseVmlFraction(u" .5"), 0x8000);
  EXPECT_EQ(ParseVmlFraction(u"32768f"), 0x8000);
  EXPECT_EQ(ParseVmlFraction(u"0.5000000000000000001"), 0x8000);
  EXPECT_EQ(ParseVmlFraction(u"2"), 0x10000);
  EXPECT_EQ(ParseVmlFraction(u"."), std::nullopt);
}

TEST(VmlValues, AColourIsNamedHashedOrTheSystemsAndBareDigitsAreNone) {
  EXPECT_EQ(ParseVmlColor(u"red [3]"), Rgb(0xFF, 0, 0));
  EXPECT_EQ(ParseVmlColor(u"#f80"), Rgb(0xFF, 0x88, 0));
  EXPECT_EQ(ParseVmlColor(u"window"), WindowColor());
  EXPECT_EQ(ParseVmlColor(u"abcdef"), std::nullopt);
}

TEST(VmlValues, AListKeepsTheDefaultOfAMissingItemAndBringsTheOthersIntoRange) {
  EXPECT_EQ(ParseVmlNumberPair(u",-99999999999"), (std::array{0, INT32_MIN}));
  EXPECT_EQ(ParseVmlInset(u"1pt , ,-1pt", 96, {1, 2, 3, 4}), (Sides<int32_t>{20, 2, 0, 4}));
}

VmlShape Styled(std::u16string_view style) {
  VmlShape shape{std::make_shared<CFIShape>()};
  ParseVmlStyle(style, {}, shape);
  return shape;
}

TEST(VmlStyle, GivesPositionSizeAndOrder) {
  const VmlShape shape = Styled(
      u"font:'a;b'; margin-left: 1pt;left:auto;width:2pt;z-index:-251658240;mso-width-percent:1000;"
      u"mso-position-horizontal-relative:inner-margin-area;top:;height:3pt");
  EXPECT_EQ(shape.left, 20);
  EXPECT_EQ(shape.width, 40);
  EXPECT_EQ(shape.height, 0);
  EXPECT_TRUE(shape.node->isBehindText);
  EXPECT_EQ(shape.node->zOrder, 251658240u);
  EXPECT_EQ(shape.node->relativeWidth.percent, 100000);
  EXPECT_EQ(shape.node->horizontal.relativeFrom, HorizontalRelation::kInsideMargin);
}

TEST(VmlStyle, OnlyARealPercentageDisplacesAnAlignment) {
  EXPECT_EQ(Styled(u"mso-position-horizontal:center;mso-left-percent:-10001").node->horizontal.align,
            ShapeAlignment::kCenter);
  EXPECT_EQ(Styled(u"mso-position-horizontal:center;mso-left-percent:250").node->horizontal.align,
            std::nullopt);
}

}  // namespace
}  // namespace nq

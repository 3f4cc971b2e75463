#include "import/ooxml/theme.h"

#include <gtest/gtest.h>

#include "import/ooxml/color_reader.h"
#include "import/ooxml/fill_reader.h"
#include "import/ooxml/shape_reader.h"
#include "support/docx.h"

namespace nq::test {
namespace {

ParsedPart Parse(const std::string& root, const std::string& content) {
  return ParsedPart(AsBytes(XmlPart(root, content)));
}

Theme SampleTheme() {
  return Theme::ImportTheme(Parse("a:theme", R"(<a:themeElements>
    <a:clrScheme>
      <a:dk1><a:srgbClr val='000000'/></a:dk1> <a:lt1><a:srgbClr val='FFFFFE'/></a:lt1>
      <a:accent1><a:srgbClr val='FF0000'/></a:accent1> <a:accent2><a:srgbClr val='0000FF'/></a:accent2>
    </a:clrScheme>
    <a:fontScheme>
      <a:majorFont><a:latin typeface='Heading' charset='-128'/><a:ea typeface=''/></a:majorFont>
      <a:minorFont><a:cs typeface='A name that is longer than a face name may be'/></a:minorFont>
    </a:fontScheme>
    <a:fmtScheme>
      <a:fillStyleLst><a:solidFill><a:schemeClr val='phClr'><a:shade val='50000'/></a:schemeClr></a:solidFill></a:fillStyleLst>
      <a:bgFillStyleLst><a:solidFill><a:schemeClr val='accent2'/></a:solidFill></a:bgFillStyleLst>
    </a:fmtScheme></a:themeElements>)")
                                .Root());
}

std::u16string Spelt(std::optional<Color> color) { return color ? FormatHexRgb(*color) : u"none"; }

TEST(Theme, ResolvesColoursWithShadeAndTint) {
  const Theme theme = SampleTheme();
  EXPECT_EQ(Spelt(theme.ResolveThemeColor({ThemeColor::accent1})), u"FF0000");
  EXPECT_EQ(Spelt(theme.ResolveThemeColor({ThemeColor::accent1, 51})), u"330000");
  EXPECT_EQ(Spelt(theme.ResolveThemeColor({ThemeColor::accent1, 51, 0})), u"FFFFFF");
  EXPECT_EQ(Spelt(theme.ResolveThemeColor({ThemeColor::text1, 128})), u"000000");
  EXPECT_EQ(Spelt(theme.ResolveThemeColor({ThemeColor::accent3, {}, 10})), u"none");
  EXPECT_EQ(Spelt(theme.ResolveThemeColor({ThemeColor::none})), u"none");
  EXPECT_EQ(Spelt(theme.DefaultTextColor()), u"FFFFFE");
  EXPECT_EQ(Theme().DefaultTextColor(), WindowTextColor());
}

TEST(Theme, MappingSwapsColoursAndReachesTheBackground) {
  Theme theme = SampleTheme();
  const ParsedPart settings =
      Parse("w:settings",
            "<w:clrSchemeMapping w:accent1='accent2' w:accent2='accent1' w:bg1='dark1' w:t1='none'/>");
  theme.MapColorScheme(*settings.Root().WordChild(El::clrSchemeMapping));
  EXPECT_EQ(Spelt(theme.ResolveThemeColor({ThemeColor::accent1})), u"0000FF");
  EXPECT_EQ(Spelt(theme.ResolveThemeColor({ThemeColor::accent2})), u"FF0000");
  EXPECT_EQ(Spelt(theme.ResolveThemeColor({ThemeColor::background1})), u"000000");
  EXPECT_EQ(Spelt(theme.ResolveThemeColor({ThemeColor::text1})), u"000000");
}

TEST(Theme, AFontSlotGivesItsFaceCutToFitAndItsCharsetOrTheDefaultFaceWhenEmpty) {
  const Theme theme = SampleTheme();
  EXPECT_EQ(theme.Font(ThemeFontSlot::majorHAnsi)->typeface, u"Heading");
  EXPECT_EQ(theme.Font(ThemeFontSlot::majorHAnsi)->charset, 128);
  EXPECT_EQ(theme.Font(ThemeFontSlot::majorEastAsia)->typeface, u"Times New Roman");
  EXPECT_EQ(theme.Font(ThemeFontSlot::minorBidi)->typeface.size(), 31u);
  EXPECT_FALSE(theme.Font(ThemeFontSlot::minorAscii));
}

TEST(Theme, TheDocumentsLanguagesChooseTheScriptFontsOfUnnamedSlots) {
  const auto themeFor = [](const std::string& languages) {
    Theme theme = Theme::ImportTheme(Parse("a:theme", R"(<a:themeElements><a:fontScheme>
      <a:majorFont><a:latin typeface='Latin'/><a:ea typeface=''/><a:cs typeface=''/>
        <a:font script='Hans' typeface='Simplified'/><a:font script='Hant' typeface='Traditional'/>
        <a:font script='Arab' typeface='Arabic'/></a:majorFont>
      <a:minorFont><a:ea typeface='Named'/><a:font script='Hans' typeface='Simplified'/></a:minorFont>
    </a:fontScheme></a:themeElements>)")
                                         .Root());
    const ParsedPart settings = Parse("w:settings", "<w:themeFontLang " + languages + "/>");
    theme.ChooseScriptFonts(*settings.Root().WordChild(El::themeFontLang));
    return theme;
  };
  const Theme chinese = themeFor("w:val='en-US' w:eastAsia='zh-TW' w:bidi='ar-SA'");
  EXPECT_EQ(chinese.Font(ThemeFontSlot::majorEastAsia)->typeface, u"Traditional");
  EXPECT_EQ(chinese.Font(ThemeFontSlot::majorBidi)->typeface, u"Arabic");
  EXPECT_EQ(chinese.Font(ThemeFontSlot::minorEastAsia)->typeface, u"Named");
  EXPECT_EQ(themeFor("w:eastAsia='zh-CN'").Font(ThemeFontSlot::majorEastAsia)->typeface, u"Simplified");
  const Theme other = themeFor("w:eastAsia='ja-JP' w:bidi='de-DE'");
  EXPECT_EQ(other.Font(ThemeFontSlot::majorEastAsia)->typeface, u"Times New Roman");
  EXPECT_EQ(other.Font(ThemeFontSlot::majorBidi)->typeface, u"Times New Roman");
}

TEST(Theme, StyleReferencesSelectAFillAndGiveItTheirColour) {
  const std::pair<std::string, std::u16string> cases[] = {{"1", u"007F00"},  {"1001", u"0000FF"},
                                                          {"0", u"none"},    {"2", u"none"},
                                                          {"1000", u"none"}, {"1002", u"none"}};
  for (const auto& [index, expected] : cases) {
    const auto part =
        Parse("wps:style", "<a:fillRef idx='" + index + "'><a:srgbClr val='00FF00'/></a:fillRef>");
    const ooxml::CT_ShapeStyle style = ooxml::ReadShapeStyle(part.Root(), SampleTheme());
    const auto* solid = style.fill.As<ooxml::CT_SolidColorFillProperties>();
    EXPECT_EQ(Spelt(solid ? solid->color.rgb : std::nullopt), expected) << index;
  }
}

TEST(DrawingColor, EveryChoiceAndTransformGivesItsRgb) {
  const std::pair<std::string, std::u16string> cases[] = {
      {"<a:prstClr val='aliceBlue'/>", u"F0F8FF"},
      {"<a:prstClr val='yellowGreen'/>", u"9ACD32"},
      {"<a:prstClr val='octarine'/>", u"none"},
      {"<a:scrgbClr r='50000' g='100000' b='100001'/>", u"80FF00"},
      {"<a:hslClr hue='0' sat='100%' lum='50%'/>", u"FF0000"},
      {"<a:hslClr hue='0' sat='0' lum='0'/>", u"000000"},
      {"<a:sysClr val='windowText' lastClr='123456'/>", FormatHexRgb(WindowTextColor())},
      {"<a:schemeClr val='bg1'/>", u"FFFFFE"},
      {"<a:schemeClr val='phClr'><a:lumMod val='50000'/></a:schemeClr>", u"none"},
      {"<a:schemeClr val='phClr'><a:red val='100000'/></a:schemeClr>", u"FF0000"},
      {"<a:srgbClr val='000000'><a:lumMod val='50000'/></a:srgbClr>", u"000000"},
      {"<a:srgbClr val='FF0000'><a:comp/></a:srgbClr>", u"00FFFF"},
      {"<a:srgbClr val='FF0000'><a:gray/></a:srgbClr>", u"555555"},
      {"<a:srgbClr val='102030'><a:inv/></a:srgbClr>", u"EFDFCF"},
      {"<a:srgbClr val='808080'><a:redOff val='-100%'/><a:blueMod val='2000000000'/></a:srgbClr>", u"0080FF"},
      {"<a:srgbClr val='00FFFF'><a:hueOff val='21600000'/></a:srgbClr>", u"FF0000"},
      {"<a:srgbClr val='000000'><a:tint val='50000'/></a:srgbClr>", u"7F7F7F"},
      {"<a:srgbClr val='FF0000'><a:shade val='100001'/><a:gamma/></a:srgbClr>", u"FF0000"},
  };
  for (const auto& [xml, expected] : cases) {
    EXPECT_EQ(Spelt(ooxml::ReadColorElement(Parse("a:solidFill", xml).Root(), SampleTheme()).rgb), expected)
        << xml;
  }
}

TEST(Gradient, IsAveragedOverItsSortedAndCompletedStops) {
  const auto stop = [](const std::string& pos, const std::string& rgb) {
    return "<a:gs pos='" + pos + "'><a:srgbClr val='" + rgb + "'/></a:gs>";
  };
  const std::pair<std::string, std::u16string> cases[] = {
      {stop("100000", "FFFFFF") + stop("0", "000000"), u"7F7F7F"},
      {stop("50000", "000000") + stop("100000", "C80000"), u"320000"},
      {stop("50000", "FF0000") + stop("50000", "000000"), u"3F3F3F"},
      {stop("0", "000000") + stop("50000", "000000") + stop("75000", "") + stop("100000", "FFFFFF"),
       u"000000"},
      {stop("", "640000") + stop("0", "000000"), u"320000"},
      {"", u"7F7F7F"},
  };
  for (const auto& [stops, expected] : cases) {
    ooxml::EG_FillProperties fill;
    ooxml::ReadFillProperties(Parse("a:gradFill", "<a:gsLst>" + stops + "</a:gsLst>").Root(), Theme(), fill);
    EXPECT_EQ(Spelt(AverageGradientColor(*fill.As<ooxml::CT_GradientFillProperties>()).rgb), expected)
        << stops;
  }
}

}  // namespace
}  // namespace nq::test

#include <gmock/gmock.h>

#include "import/ooxml/theme.h"
#include "import/parts/document_settings.h"
#include "import/sax/element.h"
#include "support/import.h"

namespace nq::test {
namespace {

DocumentSettings ReadSettings(const std::string& content, std::u16string_view application = u"") {
  const ParsedPart part(AsBytes(XmlPart("w:settings", content)));
  const Element root = part.Root();
  Theme theme;
  return ImportSettings(&root, application, theme);
}

TEST(Settings, TheWritersVersionChoosesTheCompatibility) {
  struct Case {
    std::u16string_view application;
    std::string mark;
    bool own;
    bool htmlAutoSpacing;
  };
  for (const Case& c :
       {Case{u"Other 1.0.0.0", "", false, true}, Case{u"RO_DED 27.0.350.1", "", true, false},
        Case{u"RO_DED 28.0.400.0", "", true, true}, Case{u"RO_DED 28.", "", true, false},
        Case{u"RO_DED 27.1", "", true, true}, Case{u"RO_DED 4294967297.0.400.0", "", true, true},
        Case{u"Other", "24.0.310.0", true, false}, Case{u"Other", "23.0.900.0", false, true},
        Case{u"RO_DED 29.0.400.1", "24.0.310.0", true, true}}) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(c.application)) + c.mark);
    const DocumentSettings settings = ReadSettings("<qv24:qvVer qv24:val='" + c.mark + "'/>", c.application);
    EXPECT_EQ(settings.writtenByThisFilter, c.own);
    EXPECT_EQ(settings.htmlAutoSpacing, c.htmlAutoSpacing);
    EXPECT_TRUE(settings.cellMarginClearsBorder);
  }
  EXPECT_FALSE(ReadSettings("", u"RO_DED 14.0.100.500").cellMarginClearsBorder);
}

TEST(Settings, CompatibilityOptionsOnlySwitchOff) {
  const DocumentSettings settings =
      ReadSettings("<w:compat><w:noTabHangInd/><w:doNotUseHTMLParagraphAutoSpacing w:val='0'/></w:compat>");
  EXPECT_FALSE(settings.hangingIndentTab);
  EXPECT_TRUE(settings.htmlAutoSpacing);
}

TEST(Settings, TheDefaultTabIntervalFillsTheStopsOfAParagraph) {
  const auto countStops = [](const std::string& interval) {
    const Imported imported =
        Import(Body(TextParagraph("x")).Settings("<w:defaultTabStop w:val='" + interval + "'/>"));
    return static_cast<size_t>(
        std::ranges::count_if(imported.MainStory().FormatOfText(u"x").tabs, &HostTabStop::IsUsed));
  };
  EXPECT_EQ(countStops("20000"), 1u);
  EXPECT_EQ(countStops("0"), 0u);
  EXPECT_EQ(countStops("wide"), 14u);
}

TEST(Settings, FormulasTakeTheHostsSeparators) {
  const FormulaSeparators english{u'.', u',', u','};
  const FormulaSeparators stated =
      ReadSettings("<w:decimalSymbol w:val=','/><w:listSeparator w:val=';'/>").separators;
  std::u16string formula = u"1.000,5;2";
  NormalizeFormulaSeparators(formula, LoadLocaleSeparators(stated, english));
  EXPECT_EQ(formula, u"1,000.5,2");
}

}  // namespace
}  // namespace nq::test

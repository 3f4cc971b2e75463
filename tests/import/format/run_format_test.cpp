/*
 * Imports single runs of text and checks the run and the font that the host gets for them:
 * position, size, underline, colours, language, typeface and character set. `ImportRun` builds a
 * one-run document with a shared theme and an optional font table, then finds the run again by its
 * text. Tests in which neighbouring characters influence each other import a whole paragraph and
 * query each character instead.
 */
#include <gtest/gtest.h>

#include "support/import.h"

namespace nq::test {
namespace {

// Deliberately incomplete: there is no `accent3` and no minor font, so that tests can refer to
// entries the theme lacks.
constexpr std::string_view kTheme = R"(
    <a:clrScheme><a:accent1><a:srgbClr val="FF0000"/></a:accent1><a:accent2><a:srgbClr val="0000FF"/></a:accent2>
    </a:clrScheme>
    <a:fontScheme><a:majorFont><a:latin typeface="Major"/></a:majorFont></a:fontScheme>)";

constexpr std::string_view kFourFonts =
    R"(<w:rFonts w:ascii="Ascii" w:hAnsi="High" w:eastAsia="East" w:cs="Complex"/>)";

// Holds the run and font by value, since the import they come from ends with `ImportRun`.
struct ShownRun {
  BlockRun run;
  HostFontRecord font;
};

ShownRun ImportRun(const std::string& properties, std::u16string_view text = u"x",
                   std::string_view fonts = {}) {
  const Imported imported =
      Import(Body("<w:p>" + TextRun(ToUtf8(text), properties) + "</w:p>").Theme(kTheme).FontTable(fonts));
  return {imported.MainStory().RunOf(text), imported.MainStory().FontOfText(text)};
}

TEST(RunFormat, RaisesAndLowersWithinTheHostsLimit) {
  const ShownRun raised =
      ImportRun(R"(<w:position w:val="6"/><w:sz w:val="24"/><w:vertAlign w:val="superscript"/>)");
  // Half points: 6 makes 60 twips, and superscript adds a quarter of the font height, 240 / 4 =
  // 60. The font itself keeps its full size.
  EXPECT_EQ(raised.run.raise, 120);
  EXPECT_EQ(raised.font.height, -240);
  EXPECT_EQ(ImportRun(R"(<w:vertAlign w:val="subscript"/>)").run.raise, -50);
  // 200 half points would be 2000 twips; the host's limit is 960 either way.
  EXPECT_EQ(ImportRun(R"(<w:position w:val="200"/>)").run.raise, 960);
  EXPECT_EQ(ImportRun(R"(<w:position w:val="-2147483648"/>)").run.raise, -960);
}

// 4000 half points would be 40000 twips, too many for the field. A size of 0 falls back to the
// default of 10 points, and a size with a unit is read as such.
TEST(RunFormat, SizeNeitherWrapsNorVanishes) {
  EXPECT_EQ(ImportRun(R"(<w:sz w:val="4000"/>)").font.height, -32767);
  EXPECT_EQ(ImportRun(R"(<w:sz w:val="0"/>)").font.height, -200);
  EXPECT_EQ(ImportRun(R"(<w:sz w:val="12pt"/>)").font.height, -240);
}

// Styles that the host lacks, even unknown names, still show as a single line, so that the text
// does not lose its underline.
TEST(RunFormat, KeepsTheUnderlinesThatTheHostHas) {
  const std::pair<std::string, HostUnderline> cases[] = {{"thick", HostUnderline::kSingle},
                                                         {"double", HostUnderline::kDouble},
                                                         {"words", HostUnderline::kWordsOnly},
                                                         {"dotted", HostUnderline::kSingle},
                                                         {"dashLongHeavy", HostUnderline::kSingle},
                                                         {"wavyDouble", HostUnderline::kWave},
                                                         {"none", HostUnderline::kNone},
                                                         {"unknown", HostUnderline::kSingle}};
  for (const auto& [name, underline] : cases) {
    EXPECT_EQ(ImportRun("<w:u w:val='" + name + "'/>").font.underline, underline) << name;
  }
}

// A theme colour wins over `w:val` if the theme has it, and a second `w:color` replaces the first
// together with its shade. Automatic text turns white on a dark fill, but not on a dark highlight.
// Patterns mix their two colours: 25 percent black on white leaves 255 * 0.75 = 191, or BF, and
// `pct12` stands for 12.5 percent, which gives DF. An unknown pattern draws nothing.
TEST(RunFormat, ResolvesTextAndBackgroundColours) {
  const struct {
    std::string properties;
    Color text, background;
  } cases[] = {
      {"", Color::kAutoText, Color::kAutoBackground},
      {R"(<w:color w:val="00FF00" w:themeColor="accent1"/>)", FromHexRgb(0xFF0000), Color::kAutoBackground},
      {R"(<w:color w:val="00FF00" w:themeColor="accent3"/>)", FromHexRgb(0x00FF00), Color::kAutoBackground},
      {R"(<w:color w:themeColor="accent1" w:themeShade="80"/><w:color w:themeColor="accent2"/>)",
       FromHexRgb(0x0000FF), Color::kAutoBackground},
      {R"(<w:shd w:val="clear" w:fill="000080"/>)", Color::kWhite, FromHexRgb(0x000080)},
      {R"(<w:shd w:val="clear" w:fill="FFFF80"/>)", Color::kAutoText, FromHexRgb(0xFFFF80)},
      {R"(<w:shd w:val="pct25" w:color="000000" w:fill="FFFFFF"/>)", Color::kAutoText, FromHexRgb(0xBFBFBF)},
      {R"(<w:shd w:val="pct12" w:color="000000"/>)", Color::kAutoText, FromHexRgb(0xDFDFDF)},
      {R"(<w:shd w:val="solid" w:color="00FF00" w:fill="FF0000"/>)", Color::kAutoText, FromHexRgb(0x00FF00)},
      {R"(<w:shd w:val="horzStripe" w:themeFill="accent1"/>)", Color::kAutoText, FromHexRgb(0xFF0000)},
      {R"(<w:shd w:val="unknown" w:fill="FF0000"/>)", Color::kAutoText, Color::kAutoBackground},
      {R"(<w:highlight w:val="darkBlue"/><w:shd w:val="clear" w:fill="FF0000"/>)", Color::kAutoText,
       FromHexRgb(0x000080)},
  };
  for (const auto& row : cases) {
    const BlockRun run = ImportRun(row.properties).run;
    EXPECT_EQ(run.text, row.text) << row.properties;
    EXPECT_EQ(run.background, row.background) << row.properties;
  }
}

// `w:b` and `w:sz` hold for ordinary text only, `w:iCs` and `w:szCs` only for complex script. The
// same properties therefore give bold at 10 points without `w:rtl`, and italic at 15 points with
// it.
TEST(RunFormat, ComplexScriptTextHasItsOwnWeightSizeAndLanguage) {
  const std::string both =
      R"(<w:b/><w:iCs/><w:sz w:val="20"/><w:szCs w:val="30"/><w:lang w:val="0407" w:bidi="040D"/>)";
  const ShownRun latin = ImportRun(both);
  EXPECT_EQ(std::tuple(latin.font.weight, latin.font.italic, latin.font.height, latin.run.language),
            std::tuple(700, false, -200, 0x407));
  const ShownRun hebrew = ImportRun(both + "<w:rtl/>");
  EXPECT_EQ(std::tuple(hebrew.font.weight, hebrew.font.italic, hebrew.font.height, hebrew.run.language),
            std::tuple(400, true, -300, 0x40D));
  EXPECT_EQ(hebrew.font.charset, Charset::kHebrew);
}

TEST(RunFormat, ALanguageWithoutARegionKeepsItsOwnNumber) {
  EXPECT_EQ(ImportRun(R"(<w:lang w:val="en"/>)").run.language, 0x9);
  EXPECT_EQ(ImportRun(R"(<w:lang w:val="en-GB"/>)").run.language, 0x809);
}

// Each row adds its properties after the four fonts. Characters such as the quotation mark belong
// to several scripts: the hint moves it to the East Asian font, but moves é only if the East Asian
// language is Chinese. Within one `w:rFonts` the theme font wins, yet a later element that names a
// font replaces it. A font missing from the theme ends in Times New Roman.
TEST(FontSelection, EachScriptTakesItsFont) {
  const std::string hinted = R"(<w:rFonts w:hint="eastAsia"/>)";
  const struct {
    std::u16string_view text;
    std::string properties;
    std::u16string_view face;
  } cases[] = {
      {u"a", "", u"Ascii"},
      {u"é", "", u"High"},
      {u"漢", "", u"East"},
      {u"א", "", u"Ascii"},
      {u"“", "", u"High"},
      {u"“", hinted, u"East"},
      {u"é", hinted, u"High"},
      {u"é", hinted + R"(<w:lang w:eastAsia="0804"/>)", u"East"},
      {u"a", "<w:cs/>", u"Complex"},
      {u"a", R"(<w:rFonts w:ascii="Named" w:asciiTheme="majorHAnsi"/>)", u"Major"},
      {u"a", R"(<w:rFonts w:asciiTheme="majorAscii"/><w:rFonts w:ascii="Named"/>)", u"Named"},
      {u"a", R"(<w:rFonts w:asciiTheme="minorAscii"/>)", u"Times New Roman"},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(ImportRun(std::string(kFourFonts) + row.properties, row.text).font.FaceName(), row.face)
        << ToUtf8(row.text) << row.properties;
  }
}

// The signature claims code pages 1252 and 1251, Latin and Cyrillic. The b stays Russian because
// that set from the text before also holds it. Greek is not claimed, so Ω falls back to ANSI,
// while Hebrew text gets its charset even so.
TEST(FontSelection, CharsetFollowsTheTextAsFarAsTheFontAllows) {
  const Imported imported =
      Import(Body("<w:p>" + TextRun("aЖ bΩéא c", R"(<w:rFonts w:ascii="F" w:hAnsi="F"/>)") + "</w:p>")
                 .FontTable(R"(<w:font w:name="F"><w:sig w:usb0="00000001" w:csb0="00000005"/></w:font>)"));
  const std::pair<std::u16string_view, Charset> cases[] = {
      {u"a", Charset::kAnsi}, {u"Ж", Charset::kRussian}, {u"b", Charset::kRussian}, {u"Ω", Charset::kAnsi},
      {u"é", Charset::kAnsi}, {u"א", Charset::kHebrew},  {u"c", Charset::kAnsi}};
  for (const auto& [text, charset] : cases) {
    EXPECT_EQ(imported.MainStory().FontOfText(text).charset, charset) << ToUtf8(text);
  }
}

// The font table gives F the Hebrew charset, B1. Only a run marked `w:rtl` may take it over.
TEST(FontSelection, LatinTextInAHebrewFontStaysLeftToRight) {
  const std::string_view table = R"(<w:font w:name="F"><w:charset w:val="B1"/></w:font>)";
  const std::string font = R"(<w:rFonts w:ascii="F" w:cs="F"/>)";
  EXPECT_EQ(ImportRun(font, u"x", table).font.charset, Charset::kAnsi);
  EXPECT_EQ(ImportRun(font + "<w:rtl/>", u"x", table).font.charset, Charset::kHebrew);
}

TEST(FontSelection, SymbolsLeaveThePrivateUseAreaAndIgnoreCapitals) {
  const Imported imported = Import(Body(
      R"(<w:p><w:r><w:rPr><w:caps/></w:rPr><w:sym w:font="Symbol" w:char="F061"/><w:t>b</w:t></w:r></w:p>)"));
  const ImportedBlock story = imported.MainStory();
  // F061 loses its private use offset F000 and becomes 61, the letter a. Capitals change the b of
  // the same run but must not touch the symbol, since another code would show another glyph.
  EXPECT_EQ(story.Text(), u"aB\n");
  EXPECT_EQ(story.FontOfText(u"a").charset, Charset::kSymbol);
  // The symbol font ends with the symbol; the text after it returns to the run's own font.
  EXPECT_EQ(story.FontOfText(u"B").FaceName(), u"Times New Roman");
}

}  // namespace
}  // namespace nq::test

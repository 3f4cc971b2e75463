/*
 * Imports small documents and compares the paragraph format of the host with expected values:
 * alignment, indents, spacing, borders and tab stops. Most tests go through `ImportParagraph`,
 * which wraps a string of properties in a paragraph and looks its format up again by the text "x".
 * The tab tests build their markup with `Tab` and `Tabs` and reduce the resulting record to kind
 * and position with `FirstStops`. Tests that need a header, a section or a style sheet build the
 * document themselves.
 */
#include <gmock/gmock.h>

#include "import/format/paragraph_properties.h"
#include "import/sax/element.h"
#include "support/docx.h"
#include "support/import.h"

namespace nq::test {
namespace {

using enum HostTabKind;
using testing::ElementsAre;
using Stop = std::pair<HostTabKind, int>;

// `settings` goes into the settings part, so a test can switch a compatibility option without
// touching the paragraph.
HostParaFormatEx ImportParagraph(std::string_view properties, std::string_view settings = {}) {
  return Import(Body(TextParagraph("x", properties)).Settings(settings)).MainStory().FormatOfText(u"x");
}

std::string Tab(const std::string& kind, int position) {
  return "<w:tab w:val='" + kind + "' w:pos='" + std::to_string(position) + "'/>";
}

std::string Tabs(const std::string& stops) { return "<w:tabs>" + stops + "</w:tabs>"; }

// Skips unused slots of the fixed record. With the default `count` the result is the whole list,
// so a comparison also proves that nothing follows the expected stops; a smaller count leaves the
// rest unchecked.
std::vector<Stop> FirstStops(const HostParaFormatEx& format, size_t count = kMaxHostTabStops) {
  std::vector<Stop> stops;
  for (const HostTabStop& tab : format.tabs) {
    if (tab.IsUsed() && stops.size() < count) stops.emplace_back(tab.kind, tab.position);
  }
  return stops;
}

// The host names physical sides, while the markup's sides turn with the direction of the
// paragraph: `right` under `w:bidi` comes out left, and a right-to-left paragraph without `w:jc`
// is aligned right.
TEST(ParagraphFormat, AlignmentNamesTheSidesOfThePage) {
  const std::pair<std::string_view, HostAlignment> cases[] = {
      {R"(<w:jc w:val="end"/>)", HostAlignment::kRight},
      {R"(<w:jc w:val="distribute"/>)", HostAlignment::kJustified},
      {R"(<w:bidi/><w:jc w:val="right"/>)", HostAlignment::kLeft},
      {R"(<w:bidi/>)", HostAlignment::kRight},
  };
  for (const auto& [properties, alignment] : cases) {
    EXPECT_EQ(ImportParagraph(properties).alignment, alignment) << properties;
  }
  // Comparing the whole flag set also proves that `w:widowControl` with the value 0 sets no flag.
  EXPECT_EQ(
      ImportParagraph(R"(<w:keepNext/><w:widowControl w:val="0"/><w:bidi/><w:jc w:val="lowKashida"/>)").flags,
      Flags<HostParaFlag>(HostParaFlag::kKeepNext, HostParaFlag::kRightToLeft, HostParaFlag::kKashida));
}

// `hanging` wins over `firstLine`, and a negative one counts as none. The first line may not start
// left of the margin, so hanging by 360 without a left indent gives 0. Values too large for the
// 16-bit fields stop at 32767 instead of wrapping; 4294967295 must not turn into -1. The last row
// uses the strict namespace.
TEST(ParagraphFormat, IndentsStayOnThePageAndInTheirFields) {
  const struct {
    std::string attributes;
    int left, right, firstLine;
  } cases[] = {
      {R"(w:left="720" w:end="1in" w:firstLine="100")", 720, 1440, 100},
      {R"(w:left="720" w:hanging="360" w:firstLine="100")", 720, 0, -360},
      {R"(w:left="720" w:hanging="-360")", 720, 0, 0},
      {R"(w:hanging="360")", 0, 0, 0},
      {R"(w:left="-500" w:right="-500")", 0, 0, 0},
      {R"(w:left="70000" w:right="40000" w:firstLine="4294967295")", 32767, 32767, 32767},
      {R"(xmlns:s="http://purl.oclc.org/ooxml/wordprocessingml/main" s:left="720" s:right="360" s:hanging="100")",
       720, 360, -100},
  };
  for (const auto& row : cases) {
    const HostParaFormatEx format = ImportParagraph("<w:ind " + row.attributes + "/>");
    EXPECT_EQ(std::tuple(format.leftIndent, format.rightIndent, format.firstLineIndent),
              std::tuple(row.left, row.right, row.firstLine))
        << row.attributes;
  }
}

// Without a rule, `w:line` counts 240ths of a line, so 360 gives 150 percent, and a negative value
// means an exact height in twips. A minimum height of 0 falls back to 100 percent. The last row
// has a value whose negation does not fit in 32 bits, yet it must end at the upper limit.
TEST(ParagraphFormat, LineSpacingIsAPercentageOrAHeight) {
  const struct {
    std::string attributes;
    int value;
    bool inTwips, exact;
  } cases[] = {
      {R"(w:line="360")", 150, false, false},
      {R"(w:line="-300")", 300, true, true},
      {R"(w:line="300" w:lineRule="exact")", 300, true, true},
      {R"(w:line="300" w:lineRule="atLeast")", 300, true, false},
      {R"(w:line="0" w:lineRule="atLeast")", 100, false, false},
      {R"(w:line="100000")", 32767, false, false},
      {R"(w:line="-2147483648")", 32767, true, true},
  };
  for (const auto& row : cases) {
    const HostParaFormatEx format = ImportParagraph("<w:spacing " + row.attributes + "/>");
    const bool exact = format.flags.Has(HostParaFlag::kExactLineSpacing);
    EXPECT_EQ(std::tuple(format.lineSpacing, format.lineSpacingInTwips, exact),
              std::tuple(row.value, row.inTwips, row.exact))
        << row.attributes;
  }
}

TEST(ParagraphFormat, AutomaticSpacingAtTheTopOfAStoryIsNoneUnlessTheSettingsSayOtherwise) {
  // Automatic spacing overrides the explicit 100 until the compatibility setting turns it off. The
  // 70000 after the paragraph only tests the upper limit.
  const std::string_view spacing = R"(<w:spacing w:before="100" w:beforeAutospacing="1" w:after="70000"/>)";
  EXPECT_EQ(ImportParagraph(spacing).spaceBefore, 0);
  EXPECT_EQ(ImportParagraph(spacing).spaceAfter, 32767);
  EXPECT_EQ(
      ImportParagraph(spacing, "<w:compat><w:doNotUseHTMLParagraphAutoSpacing/></w:compat>").spaceBefore,
      100);
}

TEST(ParagraphFormat, FirstDrawnSideGivesTheLineOfTheWholeBorder) {
  const HostParaFormatEx format = ImportParagraph(R"(<w:pBdr>
      <w:top w:val="nil"/><w:start w:val="single" w:sz="48"/>
      <w:bottom w:val="double" w:sz="6" w:space="2" w:color="FF0000"/></w:pBdr>)");
  using enum HostBorderFlag;
  // The line comes from the bottom side, although the drawn `start` side stands before it in the
  // markup: 6 eighths of a point make 15 twips, and a space of 2 points makes 40. The 120 twips of
  // the `start` side are dropped, but its flag stays.
  EXPECT_EQ(format.border, (HostParaBorder{{kLeft, kBottom, kDouble, kNoLineBetween, kHasColors}, 15, 40}));
  EXPECT_EQ(format.numbering.borderColor, FromHexRgb(0xFF0000));

  // The size does not even fit in 32 bits, so it has to be limited while it is read, not after a
  // conversion.
  const HostParaBorder huge =
      ImportParagraph(R"(<w:pBdr><w:top w:val="thick" w:sz="99999999999" w:space="2000000000"/></w:pBdr>)")
          .border;
  EXPECT_EQ(std::tuple(huge.width, huge.spacing), std::tuple(32767, 32767));
}

// The string form needs exactly twelve digits, the first being the highest bit, 0x800; eleven
// digits give nothing. It wins over single attributes in the transitional namespace, whereas in
// the strict one only the single attributes count. A value that is no known boolean, such as
// `maybe`, counts as set.
TEST(ParagraphFormat, TableConditionsComeAsBitsOrAsOneAttributeEach) {
  constexpr char kStrict[] = "xmlns:s='http://purl.oclc.org/ooxml/wordprocessingml/main' ";
  const std::pair<std::string, uint16_t> cases[] = {
      {"w:val='100000000000'", 0x800},
      {"w:val='000000000001' w:firstRow='1'", 0x001},
      {"w:val='10000000000'", 0},
      {"w:firstRow='1' w:lastColumn='true'", 0x900},
      {"w:oddVBand='1' w:evenHBand='1' w:firstRowFirstColumn='1' w:lastRowFirstColumn='0'", 0x94},
      {"w:lastRow='maybe'", 0x400},
      {std::string(kStrict) + "s:val='100000000000' s:lastRowLastColumn='1'", 0x002},
  };
  for (const auto& [attributes, bits] : cases) {
    const ParsedPart part(AsBytes(XmlPart("w:pPr", "<w:cnfStyle " + attributes + "/>")));
    EXPECT_EQ(ReadCnfStyle(*part.Root().Children().begin()).Bits(), bits) << attributes;
  }
}

TEST(TabStops, DefaultStopsFillTheRecord) {
  const std::vector<Stop> stops = FirstStops(ImportParagraph(""));
  ASSERT_EQ(stops.size(), 14u);
  for (int k = 1; k <= 14; ++k) EXPECT_EQ(stops[k - 1], Stop(kLeft, 720 * k));

  // The second default stop would lie at 40000, past the largest position, so one remains. An
  // interval of 0 adds none at all.
  EXPECT_THAT(FirstStops(ImportParagraph("", R"(<w:defaultTabStop w:val="20000"/>)")),
              ElementsAre(Stop(kLeft, 20000)));
  EXPECT_THAT(FirstStops(ImportParagraph(Tabs(Tab("left", 100)), R"(<w:defaultTabStop w:val="0"/>)")),
              ElementsAre(Stop(kLeft, 100)));
}

// The cleared stop at 600, the bar and the stops at 0 and 32767 all drop out. Default stops start
// only after the last own stop, and 1440 is left out as well, just 20 twips behind the decimal
// stop, so 2160 comes next.
TEST(TabStops, OwnStopsAreSortedClearedAndFollowedByDefaults) {
  const std::string stops = Tab("decimal", 1420) + Tab("center", 500) + Tab("left", 600) + Tab("clear", 600) +
                            Tab("bar", 700) + Tab("left", 0) + Tab("left", 32767);
  EXPECT_THAT(FirstStops(ImportParagraph(Tabs(stops)), 3),
              ElementsAre(Stop(kCenter, 500), Stop(kDecimal, 1420), Stop(kLeft, 2160)));
}

// The first line starts at 1000, so the default stop at 720 is of no use to it. The indent at 2000
// acts as a stop of its own; with `w:noTabHangInd` the default stop at 1440 takes its place.
TEST(TabStops, StartIndentIsAStopUnlessTheSettingsSayOtherwise) {
  const std::string_view indent = R"(<w:ind w:left="2000" w:hanging="1000"/>)";
  EXPECT_THAT(FirstStops(ImportParagraph(indent), 2), ElementsAre(Stop(kLeft, 2000), Stop(kLeft, 2160)));
  EXPECT_THAT(FirstStops(ImportParagraph(indent, "<w:compat><w:noTabHangInd/></w:compat>"), 2),
              ElementsAre(Stop(kLeft, 1440), Stop(kLeft, 2160)));
}

TEST(TabStops, RightStopAtTheMarginEndsTheList) {
  const HostParaFormatEx format =
      ImportParagraph(Tabs(R"(<w:tab w:val="right" w:leader="dot" w:pos="9350"/>)" + Tab("left", 9500)) +
                      R"(<w:ind w:left="300"/>)");
  // A right stop this close to the margin becomes a margin stop with position 0 and keeps its
  // leader. The left stop at 9500 and the default stops no longer follow.
  EXPECT_THAT(FirstStops(format), ElementsAre(Stop(kLeft, 300), Stop(kRightMargin, 0)));
  EXPECT_EQ(format.tabs[1].leader, HostTabLeader::kDot);
}

// Body and header hold the same paragraph, so the story alone makes the difference.
TEST(TabStops, OnlyHeadersPullAStopBackToTheMargin) {
  const std::string paragraph = TextParagraph("x", Tabs(Tab("right", 9900)));
  const Imported imported =
      Import(Body(paragraph + R"(<w:sectPr><w:headerReference w:type="default" r:id="h"/></w:sectPr>)")
                 .Header("h", paragraph));
  EXPECT_THAT(FirstStops(imported.MainStory().FormatOfText(u"x"), 1), ElementsAre(Stop(kRight, 9900)));
  EXPECT_THAT(FirstStops(imported.Header().FormatOfText(u"x")), ElementsAre(Stop(kRightMargin, 0)));
}

TEST(TabStops, HeadersPullOneStopBackToTheMarginOnlyOnce) {
  const auto headerStops = [](const std::string& stops) {
    // The page leaves a line of 12240 - 1440 - 1440 = 9360 twips, so its last place is 9359. Of
    // the stops past it, only the first is pulled back to there; 10500 stays.
    const std::string section = R"(<w:sectPr><w:headerReference w:type="default" r:id="h"/>)"
                                R"(<w:pgSz w:w="12240" w:h="15840"/><w:pgMar w:left="1440" w:right="1440"/>)"
                                "</w:sectPr>";
    const Imported imported = Import(Body(section).Header("h", TextParagraph("x", Tabs(stops))));
    return FirstStops(imported.Header().FormatOfText(u"x"), 3);
  };
  EXPECT_THAT(headerStops(Tab("left", 9000) + Tab("left", 9800) + Tab("left", 10500)),
              ElementsAre(Stop(kLeft, 9000), Stop(kLeft, 9359), Stop(kLeft, 10500)));
  // A stop at the last place of the line was pulled there by an earlier import; the one after it stays.
  EXPECT_THAT(headerStops(Tab("left", 9000) + Tab("left", 9359) + Tab("left", 10500)),
              ElementsAre(Stop(kLeft, 9000), Stop(kLeft, 9359), Stop(kLeft, 10500)));
}

TEST(TabStops, APositionalTabIsATabToAStopWhereItGoes) {
  const std::string section =
      R"(<w:sectPr><w:headerReference w:type="default" r:id="h"/>)"
      R"(<w:pgSz w:w="12240" w:h="15840"/><w:pgMar w:left="1440" w:right="1440"/></w:sectPr>)";
  const auto ptab = [](const std::string& attributes) { return "<w:r><w:ptab " + attributes + "/></w:r>"; };
  const std::string header = "<w:p>" + TextRun("L") +
                             ptab("w:relativeTo='margin' w:alignment='center' w:leader='none'") +
                             TextRun("M") + ptab("w:relativeTo='margin' w:alignment='right' w:leader='dot'") +
                             TextRun("R") + "</w:p>";
  const std::string indented = R"(<w:p><w:pPr><w:ind w:left="2000"/></w:pPr>)" + TextRun("a") +
                               ptab("w:relativeTo='indent' w:alignment='center'") +
                               ptab("w:relativeTo='indent' w:alignment='left'") + "</w:p>";
  const Imported imported = Import(Body(indented + section).Header("h", header));

  const ImportedBlock headerBlock = imported.Header();
  EXPECT_EQ(headerBlock.Text(), u"L\tM\tR");
  const HostParaFormatEx& format = headerBlock.FormatOfText(u"L");
  // The centre of the 9360 twips wide line is 4680, and alignment to the right margin gives the
  // margin stop.
  EXPECT_THAT(FirstStops(format), ElementsAre(Stop(kCenter, 4680), Stop(kRightMargin, 0)));
  EXPECT_EQ(format.tabs[1].leader, HostTabLeader::kDot);
  EXPECT_EQ(imported.MainStory().Text(), u"a\t\t\n");
  // Relative to the indent, the centre lies halfway between 2000 and 9360, at 5680. The tab to the
  // left goes to the stop that the indent already provides, which sorts first although its tab
  // comes second.
  EXPECT_THAT(FirstStops(imported.MainStory().FormatOfText(u"a"), 2),
              ElementsAre(Stop(kLeft, 2000), Stop(kCenter, 5680)));
}

// The margin that a right stop is held against is taken at the first right stop, before a pull can move it.
TEST(TabStops, TableOfContentsMeasuresTheMarginOnce) {
  const std::string styles =
      R"(<w:style w:type="paragraph" w:styleId="toc"><w:name w:val="toc 1"/></w:style>)";
  // The style is recognised by its name, `toc 1`. The lists are compared whole, so they also show
  // that no default stops follow.
  const auto stops = [&](const std::string& tabs) {
    const std::string paragraph =
        TextParagraph("x", R"(<w:pStyle w:val="toc"/><w:ind w:right="500"/>)" + tabs);
    return FirstStops(Import(Body(paragraph).Styles(styles)).MainStory().FormatOfText(u"x"));
  };
  EXPECT_THAT(stops(Tabs(Tab("right", 9500))), ElementsAre(Stop(kRightMargin, 0)));
  // With another right stop before it, 9500 is pulled to 9359 and remains an ordinary right stop,
  // where alone it became a margin stop.
  EXPECT_THAT(stops(Tabs(Tab("right", 5000) + Tab("right", 9500))),
              ElementsAre(Stop(kRight, 5000), Stop(kRight, 9359)));
}

TEST(TabStops, RightToLeftParagraphsMirrorTheirStops) {
  // In a right-to-left paragraph a `start` stop and the default stops become right stops. The
  // first `end` stop becomes a left one, while the `end` stop at 300, behind the `start` stop, is
  // expected as a right stop.
  EXPECT_THAT(
      FirstStops(ImportParagraph(Tabs(Tab("end", 100) + Tab("start", 200) + Tab("end", 300)) + "<w:bidi/>"),
                 4),
      ElementsAre(Stop(kLeft, 100), Stop(kRight, 200), Stop(kRight, 300), Stop(kRight, 720)));
}

}  // namespace
}  // namespace nq::test

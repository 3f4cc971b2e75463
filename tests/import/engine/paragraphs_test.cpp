/*
 * Imports short bodies and checks the paragraphs, runs and fonts that reach the host: list items,
 * hidden text and marks, indents, spacing, shading and styles. FormatWith and RunWith cover a
 * single paragraph or run, while SpacingOf lists the spacing of a whole story. Many cases turn on
 * the final NUL, which ends each story as a paragraph of its own or in place of an empty last one.
 * Text leaves it out, so a test of it has to look at the last paragraph or run.
 */
#include <gmock/gmock.h>

#include "support/import.h"

namespace nq::test {
namespace {

using testing::ElementsAre;

// One decimal list with a single level, which indents by 720 twips and hangs the number by 360.
// The tests of indents rely on both values.
constexpr const char* kOneList =
    "<w:abstractNum w:abstractNumId='0'><w:lvl w:ilvl='0'><w:numFmt w:val='decimal'/><w:lvlText w:val='%1.'/>"
    "<w:pPr><w:ind w:left='720' w:hanging='360'/></w:pPr></w:lvl></w:abstractNum>"
    "<w:num w:numId='1'><w:abstractNumId w:val='0'/></w:num>";
// Refers to num 1 of kOneList, so a package that uses it also needs Numbering(kOneList).
const std::string kListItem = "<w:numPr><w:ilvl w:val='0'/><w:numId w:val='1'/></w:numPr>";

// The list is always supplied, so the properties may include kListItem.
HostParaFormatEx FormatWith(const std::string& properties) {
  return Import(Body(TextParagraph("x", properties)).Numbering(kOneList)).MainStory().FormatOfText(u"x");
}

BlockRun RunWith(const std::string& properties) {
  return Import(Body("<w:p>" + TextRun("x", properties) + "</w:p>")).MainStory().RunOf(u"x");
}

// Both bodies give the text "a" and the final NUL; only in the first does the NUL stand for a list item.
TEST(Paragraphs, TheFinalNulIsAListItemOnlyWhereItStandsForAnEmptyLastOne) {
  const struct {
    const char* what;
    std::string body;
    bool isListItem;
  } cases[] = {
      {"an empty last list item", TextParagraph("a") + TextParagraph("", kListItem), true},
      {"an added final paragraph", TextParagraph("a", kListItem), false},
  };
  for (const auto& row : cases) {
    const Imported imported = Import(Body(row.body).Numbering(kOneList));
    const ImportedBlock story = imported.MainStory();
    EXPECT_EQ(story.Text(), u"a\n") << row.what;
    // The last paragraph is that of the final NUL. The list item "a" has a mark of its own, so the
    // paragraph added after it must not become a second item with a number.
    EXPECT_EQ(story.FormatOf(story.paragraphs.back()).numbering.IsListItem(), row.isListItem) << row.what;
  }
}

TEST(Paragraphs, AnEmptyBodyIsOneEmptyParagraph) {
  // The last body has a paragraph that only carries section properties; it too gives a single
  // paragraph, with no mark in the text.
  for (const char* body : {"", "<w:p/>", "<w:p><w:pPr><w:sectPr/></w:pPr></w:p>"}) {
    const Imported imported = Import(Body(body));
    EXPECT_EQ(imported.Text(), u"") << body;
    EXPECT_EQ(imported.MainStory().paragraphs.size(), 1u) << body;
  }
}

// The host shows the final NUL in the look of the run that stands at it, as Word shows an empty last
// paragraph in its mark's.
TEST(Paragraphs, AnEmptyLastParagraphKeepsTheLookOfItsMark) {
  const std::string small = TextParagraph("", "<w:rPr><w:sz w:val='14'/></w:rPr>");
  const std::string section = "<w:sectPr><w:headerReference r:id='H' w:type='default'/></w:sectPr>";
  const Imported imported =
      Import(Body(TextParagraph("a") + small + section).Header("H", TextParagraph("h") + small));
  // The body and the header end alike, in an empty paragraph of 7 points, and must be treated
  // alike.
  for (const ImportedBlock& story : {imported.MainStory(), imported.Header()}) {
    ASSERT_EQ(story.Text().size(), 2u);
    // Runs count positions from 1: "a" is at 1, its mark at 2 and the NUL at 3.
    EXPECT_EQ(story.runs.back().first, 3u);
    // Heights are negative twips: 14 half-points are 7 points, or 140. The mark of the first
    // paragraph keeps the default 10 points, or 200.
    EXPECT_EQ(story.FontOf(story.runs.back()).height, -140);
    EXPECT_EQ(story.FontOfText(u"\n").height, -200);
  }
}

TEST(Paragraphs, AHiddenListItemLeavesNeitherAMarkNorItsNumber) {
  // The run is hidden and the mark is not, yet the paragraph goes as a whole, since nothing of it
  // would show but the number.
  const std::string hidden = "<w:p><w:pPr>" + kListItem + "</w:pPr>" + TextRun("a", "<w:vanish/>") + "</w:p>";
  const Imported imported = Import(Body(hidden + TextParagraph("b")).Numbering(kOneList));
  EXPECT_EQ(imported.Text(), u"b\n");
  EXPECT_FALSE(imported.MainStory().FormatOfText(u"b").numbering.IsListItem());
}

TEST(Paragraphs, TheMarksPropertiesAreItsAlone) {
  const std::string mark = "<w:rPr><w:b/><w:vanish/></w:rPr>";
  const Imported imported = Import(Body(TextParagraph("a", mark) + TextParagraph("b")));
  const ImportedBlock story = imported.MainStory();
  // The mark of "a" is hidden too, but its paragraph has visible text, so the mark stays and "b"
  // is not joined to it.
  EXPECT_EQ(story.Text(), u"a\nb\n");
  EXPECT_EQ(story.FontOfText(u"\n").weight, HostFontRecord::kBoldWeight);
  EXPECT_EQ(story.FontOfText(u"a").weight, HostFontRecord::kNormalWeight);
}

// An empty paragraph whose mark is hidden takes no line, unless nothing follows it for the mark to join.
TEST(Paragraphs, AnEmptyParagraphWithAHiddenMarkLeavesNoMarkWhereItJoinsTheNext) {
  const std::string hidden = TextParagraph("", "<w:rPr><w:vanish/></w:rPr>");
  // The same hidden mark, but one that a tracked insertion added; it keeps its line.
  const std::string inserted = TextParagraph("", "<w:rPr><w:ins w:id='1' w:author='A'/><w:vanish/></w:rPr>");
  const auto cell = [](const std::string& content) {
    return "<w:tbl><w:tblGrid><w:gridCol w:w='2000'/></w:tblGrid><w:tr><w:tc>" + content +
           "</w:tc></w:tr></w:tbl>";
  };
  // In a cell the hidden paragraph has only the cell's end after it, so both marks stay and the
  // text is "c\n\n". Before a table it does have something to join, the first paragraph of the
  // cell.
  const struct {
    const char* what;
    std::string body;
    std::u16string text;
  } cases[] = {
      {"between two paragraphs", TextParagraph("a") + hidden + TextParagraph("b"), u"a\nb\n"},
      {"before a table", hidden + cell(TextParagraph("c")) + TextParagraph("b"), u"c\nb\n"},
      {"the last of the body", TextParagraph("a") + hidden, u"a\n"},
      {"the last of a cell", cell(TextParagraph("c") + hidden) + TextParagraph("b"), u"c\n\nb\n"},
      {"a mark that a revision inserted", TextParagraph("a") + inserted + TextParagraph("b"), u"a\n\nb\n"},
  };
  for (const auto& row : cases) EXPECT_EQ(Import(Body(row.body)).MainStory().Text(), row.text) << row.what;
}

TEST(Paragraphs, OwnIndentsWinOverThoseOfTheListLevel) {
  const HostParaFormatEx format = FormatWith(kListItem + "<w:ind w:left='1000'/>");
  EXPECT_EQ(format.leftIndent, 1000);
  // Indents merge one by one: the paragraph replaces the level's left indent of 720 but gives no
  // hanging one, so the level's 360 stays, as a negative first line.
  EXPECT_EQ(format.firstLineIndent, -360);
}

TEST(Paragraphs, AlignmentSpacingIndentsAndStopsReachTheHostInItsOwnTerms) {
  const HostParaFormatEx mirrored = FormatWith("<w:bidi/><w:jc w:val='right'/>");
  // In a right-to-left paragraph the two sides change places, so "right" becomes the host's left.
  EXPECT_EQ(mirrored.alignment, HostAlignment::kLeft);
  EXPECT_TRUE(mirrored.flags.Has(HostParaFlag::kRightToLeft));

  // Automatic line spacing counts 240 to a single line, so 360 is one and a half lines, or 150
  // percent.
  EXPECT_EQ(FormatWith("<w:spacing w:line='360' w:lineRule='auto'/>").lineSpacing, 150);
  // A negative height without a rule means exactly that many twips; the host gets the amount as
  // 300 and the exactness as a flag.
  const HostParaFormatEx exact = FormatWith("<w:spacing w:line='-300'/>");
  EXPECT_EQ(exact.lineSpacing, 300);
  EXPECT_TRUE(exact.lineSpacingInTwips && exact.flags.Has(HostParaFlag::kExactLineSpacing));

  // The first line would start at 0 - 360, left of the margin, so the hanging indent is dropped to
  // 0.
  EXPECT_EQ(FormatWith("<w:ind w:start='0' w:hanging='360'/>").firstLineIndent, 0);
  const HostTabStops tabs = FormatWith("").tabs;
  // Without stops of its own a paragraph gets the default ones, every 720 twips: 720, 1440, 2160
  // and so on.
  for (size_t k = 0; k < tabs.size(); ++k) EXPECT_EQ(tabs[k].position, 720 * (k + 1));
}

/// The space above and below each paragraph of the body, the final NUL's included, as "before/after".
std::vector<std::string> SpacingOf(const Docx& package) {
  const ImportedBlock story = Import(package).MainStory();
  std::vector<std::string> spacing;
  for (const BlockParagraph& paragraph : story.paragraphs) {
    const HostParaFormatEx& format = story.FormatOf(paragraph);
    spacing.push_back(std::to_string(format.spaceBefore) + "/" + std::to_string(format.spaceAfter));
  }
  return spacing;
}

TEST(Paragraphs, AutomaticSpacingIsTheSpacingThatShows) {
  const std::string automatic =
      "<w:spacing w:before='100' w:beforeAutospacing='1' w:after='100' w:afterAutospacing='1'/>";
  const std::string cell = "<w:tbl><w:tr><w:tc>" + TextParagraph("c", automatic) +
                           TextParagraph("d", automatic) + "</w:tc></w:tr></w:tbl>";
  // The paragraphs come out as a, b, 1, 2, e, c, d, f and the final NUL, which gives nine entries
  // in the lists below. Automatic spacing is 280 twips there, in place of the 100 given beside it.
  Docx package = Body(TextParagraph("a", automatic) + TextParagraph("b", "<w:spacing w:after='400'/>") +
                      TextParagraph("1", kListItem + automatic) + TextParagraph("2", kListItem + automatic) +
                      TextParagraph("e", automatic) + cell + TextParagraph("f"))
                     .Numbering(kOneList);
  // None at the top of the story or a cell, nor at the bottom of a cell, and none between items of one list.
  EXPECT_THAT(SpacingOf(package),
              ElementsAre("0/280", "0/400", "280/0", "0/280", "280/280", "0/280", "280/0", "0/0", "0/0"));
  // Spaces that add up are the larger space to the export.
  package.Settings("<w:compat><w:doNotUseHTMLParagraphAutoSpacing/></w:compat>");
  // Here the spaces around a paragraph end add up. The lower paragraph therefore takes the sum as
  // its space before: after b, 400 + 100 gives 500 for the first item, and e gets 100 + 100. The
  // space after stays as it was, being the smaller one. The top and bottom of the story and the
  // cell now keep their space.
  EXPECT_THAT(SpacingOf(package), ElementsAre("100/100", "0/400", "500/0", "0/100", "200/100", "100/100",
                                              "200/100", "0/0", "0/0"));
}

// Twips given beside the lines are Word's own reckoning of them, at the pitch of the page's line grid.
TEST(Paragraphs, SpacingInLinesIsTwelvePointsToTheLineUnlessTwipsComeWithIt) {
  const Docx package =
      Body(TextParagraph("a", "<w:spacing w:beforeLines='50' w:afterLines='100'/>") + TextParagraph("x") +
           TextParagraph("b", "<w:spacing w:before='180' w:beforeLines='50' w:afterLines='0'/>"));
  // Half a line is 120 twips and a whole one 240. For "b" the 180 twips win over the 120 that its
  // 50 hundredths would give. The last entry is the added final paragraph, which repeats the
  // spacing of "b".
  EXPECT_THAT(SpacingOf(package), ElementsAre("120/240", "0/0", "180/0", "180/0"));
}

TEST(Paragraphs, ContextualSpacingLeavesNoneBetweenParagraphsOfOneStyle) {
  const std::string style = "<w:pStyle w:val='C'/>";
  const Docx package = Body(TextParagraph("a", style) + TextParagraph("b", style) + TextParagraph("c"))
                           .Styles(
                               "<w:style w:type='paragraph' w:styleId='C'><w:pPr><w:contextualSpacing/>"
                               "<w:spacing w:before='100' w:after='200'/></w:pPr></w:style>");
  // Between "a" and "b" both the 200 after and the 100 before go. The 200 after "b" stays, because
  // "c" has another style.
  EXPECT_THAT(SpacingOf(package), ElementsAre("100/0", "0/200", "0/0", "0/0"));
}

TEST(Paragraphs, TheRaiseSizeAndShadingOfARunReachTheHostInItsOwnTerms) {
  const std::string raised = "<w:position w:val='6'/><w:sz w:val='24'/><w:vertAlign w:val='superscript'/>";
  // The raise carries the superscript, and the font keeps its full height: 24 half-points are 12
  // points, or 240 twips.
  EXPECT_EQ(RunWith(raised).raise, 120);
  EXPECT_EQ(Import(Body("<w:p>" + TextRun("x", raised) + "</w:p>")).MainStory().FontOfText(u"x").height,
            -240);
  // At ten twips to the half-point this would be 2000, but the raise stops at 960.
  EXPECT_EQ(RunWith("<w:position w:val='200'/>").raise, 960);
  // The run names no text color, so on a dark fill it turns white to stay readable.
  EXPECT_EQ(RunWith("<w:shd w:val='clear' w:fill='000080'/>").text, Color::kWhite);
  // The host has no patterns, so 25 percent black on white is mixed to one color: 255 * 0.75 is
  // 191, or BF.
  EXPECT_EQ(RunWith("<w:shd w:val='pct25' w:color='000000' w:fill='FFFFFF'/>").background,
            FromHexRgb(0xBFBFBF));
}

TEST(Paragraphs, AnUnknownStyleLeavesTheDefaultOne) {
  const Imported imported = Import(
      Body(TextParagraph("a", "<w:pStyle w:val='Big'/>") + TextParagraph("b", "<w:pStyle w:val='Missing'/>"))
          .Styles("<w:style w:type='paragraph' w:default='1' w:styleId='Normal'><w:name "
                  "w:val='Normal'/></w:style>"
                  "<w:style w:type='paragraph' w:styleId='Big'><w:name w:val='Large'/>"
                  "<w:rPr><w:sz w:val='40'/></w:rPr></w:style>"));
  const ImportedBlock story = imported.MainStory();
  // Styles count from 1 in the order of the part and are found by their id "Big", not by the name
  // "Large". The missing one falls back to Normal, number 1, whose text has the default 10 points.
  EXPECT_EQ(story.ParagraphOf(u"a").style, 2);
  EXPECT_EQ(story.FontOfText(u"a").height, -400);
  EXPECT_EQ(story.ParagraphOf(u"b").style, 1);
  EXPECT_EQ(story.FontOfText(u"b").height, -200);
}

}  // namespace
}  // namespace nq::test

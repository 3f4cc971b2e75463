#include <gmock/gmock.h>

#include "support/import.h"

namespace nq::test {
namespace {

std::u16string TextOfParagraph(const std::string& content) {
  return Import(Body("<w:p>" + content + "</w:p>")).Text();
}

TEST(Text, OneParagraphIsFollowedByTheFinalNul) {
  const Imported imported = Import(Body(TextParagraph("Hi")));
  const ImportedBlock story = imported.MainStory();
  EXPECT_EQ(story.text, std::u16string(u"Hi\n\0", 4));
  ASSERT_EQ(story.paragraphs.size(), 2u);
  EXPECT_EQ(story.paragraphs[0].last, 3u);
  EXPECT_EQ(story.paragraphs[1].last, 4u);
}

TEST(Text, RunContentBecomesHostCharactersAndWhatTheHostCannotTakeIsLeftOut) {
  const struct {
    const char* what;
    std::string content;
    std::u16string text;
  } cases[] = {
      {"every kind of content",
       "<w:r><w:t>a</w:t><w:tab/><w:br/><w:br w:type='page'/><w:br w:type='column'/>"
       "<w:softHyphen/><w:noBreakHyphen/><w:cr/><w:br w:clear='all'/><w:br w:type='x'/></w:r>",
       u"a\t\x0B\x0C\x0E\x1F-\x0B\x0B\n"},
      {"characters that mean something to the host", TextRun("a&#10;b&#13;&#9;&#xFDD0;&#xFDEF;c&#x1F600;"),
       u"ab\tc\U0001F600\n"},
      {"a hidden run",
       TextRun("a") + "<w:r><w:rPr><w:vanish/></w:rPr><w:t>b</w:t><w:tab/></w:r>" + TextRun("c"), u"ac\n"},
  };
  for (const auto& row : cases) EXPECT_EQ(TextOfParagraph(row.content), row.text) << row.what;
}

TEST(Text, CapitalsEndAtASymbolCharacter) {
  // Long enough to reach the reader in several pieces.
  const std::string tail(100000, 'z');
  const std::u16string text = TextOfParagraph(TextRun("a&#xE9;&#xF041;b&amp;" + tail, "<w:caps/>"));
  EXPECT_EQ(text.substr(0, 5), u"A\u00C9\uF041b&");
  EXPECT_EQ(text.find(u'Z'), std::u16string::npos);
}

TEST(Text, BidirectionalElementsAreMarkedAtBothEnds) {
  const std::string x = TextRun("x");
  EXPECT_EQ(TextOfParagraph("<w:bdo w:val='rtl'>" + x + "</w:bdo>"), u"\u202Ex\u202C\n");
  EXPECT_EQ(TextOfParagraph("<w:dir>" + x + "</w:dir>"), u"\u202Ax\u202C\n");
  EXPECT_EQ(TextOfParagraph("<w:dir w:val='up'>" + x + "</w:dir>"), u"x\n");
  EXPECT_EQ(TextOfParagraph("<w:bdo>" + x + TextRun("y", "<w:vanish/>") + "</w:bdo>"), u"\u202Dx\u202C\n");
  EXPECT_EQ(
      TextOfParagraph(TextRun("a") + "<w:dir>" + TextRun("y") + "</w:dir>" +
                      TextRun("hidden", "<w:vanish/>") + "<w:dir w:val='rtl'>" + TextRun("z") + "</w:dir>"),
      u"a\u202Ay\u202C\u202Bz\u202C\n");
}

TEST(Text, ASymbolHasItsOwnFontAndLeavesTheRunItsOwn) {
  const Imported imported =
      Import(Body("<w:p><w:r><w:rPr><w:rFonts w:ascii='Arial'/></w:rPr><w:sym w:font='Wingdings' "
                  "w:char='F04A'/><w:tab/></w:r></w:p>"));
  EXPECT_EQ(imported.MainStory().FontOfText(u"J").FaceName(), u"Wingdings");
  EXPECT_EQ(imported.MainStory().FontOfText(u"\t").FaceName(), u"Arial");
}

TEST(Text, ARubyKeepsItsBaseTextAndTheRunAroundItsFormat) {
  const Imported imported =
      Import(Body("<w:p><w:r><w:rPr><w:i/></w:rPr><w:ruby><w:rubyPr><w:hps w:val='10'/></w:rubyPr>"
                  "<w:rt><w:r><w:t>&#x3068;&#x3046;&#x304D;&#x3087;&#x3046;</w:t></w:r></w:rt>"
                  "<w:rubyBase><w:r><w:rPr><w:b/></w:rPr><w:t>&#x6771;&#x4EAC;</w:t></w:r></w:rubyBase>"
                  "</w:ruby><w:t>!</w:t></w:r></w:p>"));
  const ImportedBlock story = imported.MainStory();
  EXPECT_EQ(story.Text(), u"\u6771\u4EAC!\n");
  EXPECT_EQ(story.FontOfText(u"\u6771").weight, HostFontRecord::kBoldWeight);
  EXPECT_EQ(story.FontOfText(u"!").weight, HostFontRecord::kNormalWeight);
  EXPECT_TRUE(story.FontOfText(u"!").italic);
}

TEST(Text, ATabDoesNotKeepTheFontOfTheRunBefore) {
  const Imported imported =
      Import(Body("<w:p>" + TextRun("a", "<w:rFonts w:ascii='Arial'/>") + "<w:r><w:tab/></w:r></w:p>"));
  EXPECT_EQ(imported.MainStory().FontOfText(u"\t").FaceName(), u"Times New Roman");
}

TEST(Text, WrappersAreLookedThrough) {
  const std::string inside = "<w:p><w:smartTag><w:smartTagPr/><w:customXml>" + TextRun("a") +
                             "</w:customXml></w:smartTag><w:proofErr/><w:commentRangeStart w:id='1'/></w:p>";
  EXPECT_EQ(Import(Body("<w:customXml><w:customXmlPr/>" + inside + "</w:customXml><w:altChunk/>")).Text(),
            u"a\n");
}

TEST(Text, AlternateContentGivesOneBranch) {
  const auto choosing = [](const std::string& prefixes) {
    return TextOfParagraph("<w:r><mc:AlternateContent><mc:Choice Requires='" + prefixes +
                           "'><w:t>choice</w:t></mc:Choice><mc:Fallback><w:t>fallback</w:t></mc:Fallback>"
                           "</mc:AlternateContent></w:r>");
  };
  EXPECT_EQ(choosing("wps"), u"choice\n");
  EXPECT_EQ(choosing("wps wpg"), u"fallback\n");
}

TEST(Text, AnUnknownNamespaceHidesItsContent) {
  EXPECT_EQ(Import(Body("<x:y xmlns:x='urn:x'>" + TextParagraph("a") + "</x:y>" + TextParagraph("b"))).Text(),
            u"b\n");
}

TEST(Text, NamespacesMayBeDeclaredOnAnyElement) {
  const std::string w = "'http://schemas.openxmlformats.org/wordprocessingml/2006/main'";
  const std::string shapes = "'http://schemas.microsoft.com/office/word/2010/wordprocessingShape'";
  const auto choosing = [&](const std::string& onAlternate, const std::string& onChoice) {
    return "<r><mc:AlternateContent xmlns:mc='http://schemas.openxmlformats.org/markup-compatibility/2006'" +
           onAlternate + "><mc:Choice Requires='n'" + onChoice +
           "><t>choice</t></mc:Choice><mc:Fallback><t>fallback</t></mc:Fallback></mc:AlternateContent></r>";
  };
  const std::string document = "<document xmlns=" + w + "><body><p><r><t>a</t></r></p><p xmlns:q=" + w +
                               "><q:r><q:t>b</q:t></q:r></p><p>" + choosing(" xmlns:n=" + shapes, "") +
                               choosing("", " xmlns:n=" + shapes) + "</p></body></document>";
  EXPECT_EQ(Import(Docx(document)).Text(), u"a\nb\nchoicechoice\n");
}

TEST(Text, ALongStoryIsCutIntoBlocksWithoutLoss) {
  std::string body;
  std::u16string expected;
  for (int i = 0; i < 3000; ++i) {
    body += TextParagraph("a line of some length");
    expected += u"a line of some length\n";
  }
  const Imported imported = Import(Body(body));
  EXPECT_GT(imported.blocks.Count(), 1u);
  EXPECT_EQ(imported.Text(), expected);
}

}  // namespace
}  // namespace nq::test

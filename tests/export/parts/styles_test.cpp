/*
 * Checks how the host's style records become styles.xml and how the rest of the document refers to
 * them. WithStyles adds named styles, each test then changes records in data.styles, and the
 * export is read back by element path. The numbers in basedOn, next and a paragraph's style count
 * from 1, while data.styles and the index given to Find count from 0, so basedOn = 2 means
 * styles[1].
 */
#include <gmock/gmock.h>

#include "hostdoc/format/builtin_styles.h"
#include "support/export.h"

namespace nq::test {
namespace {

using testing::ElementsAre;

constexpr const char* kStylesPart = "word/styles.xml";

HostDocument WithStyles(std::initializer_list<std::u16string_view> names) {
  HostDocument document(u"text");
  for (const std::u16string_view name : names) document.AddStyle(name);
  return document;
}

std::vector<std::string> StyleIds(const Exported& exported) {
  return Values(exported.Root(kStylesPart), "style", "styleId");
}

TEST(Styles, NoHostStylesGiveNoPart) { EXPECT_FALSE(Export(WithStyles({})).Has(kStylesPart)); }

TEST(Styles, TheStrongestMatchBecomesTheBuiltinStyle) {
  HostDocument document =
      WithStyles({u"[Normal]", u"Heading 1", u"heading 1", u"Heading 3", u"Strong", u"Light List"});
  // Both spellings of the first heading get the outline level, so the two compete on equal terms
  // until the builtin record is set.
  document.data.styles[1].paragraph.outline = document.data.styles[2].paragraph.outline = 1;
  // Names match in any case, so only its record makes the second the stronger.
  document.data.styles[2].builtin = kBuiltinHeading1;
  const Exported exported = Export(document);
  // The loser keeps a style of its own under an id with 1 appended. So do the third heading, which
  // has a matching name but no outline set, and the last two styles.
  EXPECT_THAT(StyleIds(exported),
              ElementsAre("Normal", "Heading11", "Heading1", "Heading 31", "Strong1", "Light List1"));
  EXPECT_EQ(Values(exported.Root(kStylesPart), "style/name").at(2), "heading 1");
  EXPECT_THAT(Values(exported.Root(kStylesPart), "style", "default"), ElementsAre("1", "", "", "", "", ""));
}

TEST(Styles, NamesakesAndNamelessStylesGetIdsOfTheirOwn) {
  // The second Twin skips Twin1 because a later style has that name, so ids must take all names
  // into account before one is made up. The nameless style gets the bare number.
  EXPECT_THAT(StyleIds(Export(WithStyles({u"Twin", u"Twin", u"Twin1", u""}))),
              ElementsAre("Twin", "Twin2", "Twin1", "1"));
}

TEST(Styles, MergedStylesLeadToTheOneThatStays) {
  HostDocument document = WithStyles({u"Standard", u"[Normal]", u"TOC_Level10", u"TOC_Level9"});
  document.data.styles[0].builtin = kBuiltinNormal;
  // Style 2 is one of the two that become Normal and style 3 one of the two that become TOC9.
  // References by either number must therefore be led to the id that is written.
  document.data.styles[3].next = 2;
  document.Block().ParagraphOf(u"text").style = 3;
  const Exported exported = Export(document);
  EXPECT_THAT(StyleIds(exported), ElementsAre("Normal", "TOC9"));
  EXPECT_THAT(Values(exported.Root(kStylesPart), "next"), ElementsAre("", "Normal"));
  EXPECT_THAT(Values(exported.Body(), "pStyle"), ElementsAre("TOC9"));
}

TEST(Styles, ACycleOfBasesIsCutSoThatSharedValuesSurvive) {
  HostDocument document = WithStyles({u"First", u"Second"});
  // A style added later is based on the first by default, so this one assignment closes the cycle.
  document.data.styles[0].basedOn = 2;
  for (HostStyleRecord& style : document.data.styles) style.font.italic = true;
  const Exported exported = Export(document);
  EXPECT_THAT(Values(exported.Root(kStylesPart), "basedOn"), ElementsAre("Second"));
  // Both styles are italic. If each left the value to its base, neither would write it, so Second,
  // whose base is cut, has to state it.
  EXPECT_EQ(FindAll(Find(exported.Root(kStylesPart), "style", 1), "i").size(), 1u);
}

TEST(Styles, ABaseThatComesLaterStillLendsItsShading) {
  HostDocument document = WithStyles({u"[Normal]", u"Child", u"Parent"});
  // Parent is written after Child, yet its black shading has to be known by then: Child differs
  // from it and must state auto to avoid inheriting it.
  document.data.styles[1].basedOn = 3;
  document.data.styles[2].paragraph.numbering.shadingColor = Color::kBlack;
  EXPECT_THAT(Values(Export(document).Root(kStylesPart), "pPr/shd", "fill"),
              ElementsAre("auto", "auto", "000000"));
}

TEST(Styles, ANumberedStyleHasAListThatNamesIt) {
  HostDocument document = WithStyles({u"[Normal]", u"Steps"});
  document.data.styles[1].paragraph.numbering.kind = HostNumberingKind::kUpperRoman;
  // The link goes both ways: the style names the num, and a level of the list names the style.
  const Exported exported = Export(document);
  EXPECT_THAT(Values(exported.Root(kStylesPart), "numId"), ElementsAre("1"));
  EXPECT_THAT(Values(exported.Root("word/numbering.xml"), "pStyle"), ElementsAre("Steps"));
}

TEST(Styles, AStyleThatLeavesItsBasesListStatesItsOwnIndents) {
  HostDocument document = WithStyles({u"[Normal]", u"List", u"Second Level"});
  HostParaFormatEx& list = document.data.styles[1].paragraph;
  list.numbering.kind = HostNumberingKind::kDecimal;
  list.leftIndent = 720;
  list.firstLineIndent = -360;
  document.data.styles[2].basedOn = 2;
  // The copy is made after the list's values are set, so the left indent of 720 equals that of the
  // base. It is still written out, because numId 0 takes the style off the list.
  document.data.styles[2].paragraph = list;
  document.data.styles[2].paragraph.numbering.kind = HostNumberingKind::kNone;
  document.data.styles[2].paragraph.firstLineIndent = 0;
  const Exported exported = Export(document);
  const xml::Node second = Find(exported.Root(kStylesPart), "style", 2);
  EXPECT_THAT(Values(second, "pPr/numPr/numId"), ElementsAre("0"));
  EXPECT_THAT(Values(second, "pPr/ind", "left"), ElementsAre("720"));
  EXPECT_THAT(Values(second, "pPr/ind", "firstLine"), ElementsAre("0"));
}

TEST(Styles, OnlyAStyleOfTheSameTypeIsABaseAndNormalHasNone) {
  HostDocument document(u"text");
  document.AddStyle(u"[Normal]");
  document.AddStyle(u"Body");
  const uint16_t emphasis = document.AddStyle(u"Emphasis", HostStyleType::kCharacter);
  document.AddStyle(u"Loud", HostStyleType::kCharacter);
  document.AddStyle(u"Odd");
  document.data.styles[0].basedOn = 2;
  // Loud is a character style like its base and keeps it. Odd is a paragraph style, so its base is
  // dropped and it has to write the italic that Emphasis would otherwise seem to supply.
  document.data.styles[3].basedOn = document.data.styles[4].basedOn = emphasis;
  document.data.styles[2].font.italic = document.data.styles[4].font.italic = true;
  const Exported exported = Export(document);
  const xml::Node styles = exported.Root(kStylesPart);
  // Body leads to Normal without being told to, and Normal's own basedOn is ignored.
  EXPECT_THAT(Values(styles, "style/basedOn"), ElementsAre("Normal", "Emphasis"));
  EXPECT_EQ(ValueOf(Find(styles, "style", 1), "styleId"), "Body");
  EXPECT_EQ(Values(Find(styles, "style", 4), "rPr/i").size(), 1u);
}

TEST(Styles, TheDefaultsSayArialAtTwelvePointsWhateverTheHostsDefaultStyle) {
  HostDocument document = WithStyles({u"[Normal]"});
  document.data.styles[0].font.SetFaceName(u"Courier New");
  // This is 20 points, yet the defaults stay at sz 24, which is 12 points.
  document.data.styles[0].font.height = -400;
  EXPECT_EQ(Outline(Find(Export(document).Root(kStylesPart), "docDefaults")),
            "rPrDefault(rPr(rFonts[ascii=Arial] sz[val=24]))");
}

TEST(Styles, AStyleOfAnUnknownTypeFailsTheExport) {
  HostDocument document(u"text");
  // The braces make an enum value that has no enumerator, and the error comes back as a result
  // code.
  document.AddStyle(u"Odd", HostStyleType{3});
  EXPECT_EQ(ExportResult(document), QV_FAILURE);
}

}  // namespace
}  // namespace nq::test

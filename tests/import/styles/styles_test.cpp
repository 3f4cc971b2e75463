/*
 * Checks how a package's style definitions become host style records, and what paragraphs and runs
 * finally take from them. Small helpers assemble WordprocessingML strings, which the tests join
 * into a styles part and a body. Import then yields the records in docData->styles and the formats
 * of the story's text, while RoundTrip shows what an export writes. References between styles
 * count from one, so styles[0] is referred to as 1, and 0 means no style. Font sizes go in as
 * half-points and come out as negative twips: 22 becomes -220.
 */
#include <gmock/gmock.h>

#include "support/export.h"
#include "support/import.h"

namespace nq::test {
namespace {

using testing::ElementsAre;

std::string Style(const std::string& type, const std::string& id, const std::string& content = {}) {
  return "<w:style w:type='" + type + "' w:styleId='" + id + "'>" + content + "</w:style>";
}
std::string Name(const std::string& name) { return "<w:name w:val='" + name + "'/>"; }
std::string BasedOn(const std::string& id) { return "<w:basedOn w:val='" + id + "'/>"; }
// The style reference comes first and the extra properties follow it, so a caller can add direct
// formatting that competes with the style.
std::string StyledParagraph(const std::string& id, const std::string& text,
                            const std::string& properties = {}) {
  return TextParagraph(text, "<w:pStyle w:val='" + id + "'/>" + properties);
}

const std::string kNormal = Style("paragraph", "Normal", Name("Normal"));
const std::string kBold = "<w:rPr><w:b/></w:rPr>";
const std::string kDefaults = R"(<w:docDefaults><w:rPrDefault><w:rPr>
    <w:rFonts w:ascii="Body"/><w:sz w:val="22"/></w:rPr></w:rPrDefault></w:docDefaults>)";

// The body is a single empty paragraph, so the records depend on the given styles alone. The list
// is returned by value because the imported document is a temporary that is gone once the function
// returns.
std::vector<HostStyleRecord> ImportStyles(const std::string& styles) {
  return Import(Body("<w:p/>").Styles(styles)).docData->styles;
}

// Thirteen definitions give eleven records: the table style h and the Default Paragraph Font style
// d get none. The second X becomes X1, TOC_Title becomes TOC_Title1, and the style without a name
// goes by its id. Heading 3 and heading 3 differ in case alone and both keep their names.
TEST(Styles, NamesAreUniqueAndOnlyBuiltinStylesHaveTheirs) {
  std::vector<std::u16string> names;
  std::vector<std::optional<uint16_t>> builtins;
  for (const HostStyleRecord& style : ImportStyles(
           kNormal + Style("paragraph", "a", Name("toc 1")) + Style("paragraph", "b", Name("X")) +
           Style("paragraph", "c", Name("X")) + Style("character", "d", Name("Default Paragraph Font")) +
           Style("paragraph", "berschrift1", Name("Heading 1")) +
           Style("paragraph", "Heading2", Name("Titre 2")) + Style("paragraph", "e", Name("HEADING 3")) +
           Style("paragraph", "f", Name("TOC_Title")) + Style("paragraph", "g", Name("[Normal]")) +
           Style("table", "h", Name("Grid")) + Style("character", "i", Name("heading 3")) +
           Style("paragraph", "Nameless"))) {
    names.push_back(style.name);
    builtins.push_back(style.builtin);
  }
  EXPECT_THAT(names, ElementsAre(u"Normal", u"TOC_Level1", u"X", u"X1", u"Heading 1", u"Heading 2",
                                 u"Heading 3", u"TOC_Title1", u"[Normal]", u"heading 3", u"Nameless"));
  // The number is found through the name, whatever its case (HEADING 3), or through the id where
  // the name is a translated one: Titre 2 with the id Heading2 gets 2. The character style called
  // heading 3 gets no number, although a paragraph style of that name does.
  EXPECT_THAT(builtins, ElementsAre(0, 19, std::nullopt, std::nullopt, 1, 2, 3, std::nullopt, std::nullopt,
                                    std::nullopt, std::nullopt));
}

// In the file outlineLvl counts from 0 and 9 stands for body text; in the host record headings
// count from 1 and body text is 0. Heading2 states 9 and ends as 0 despite its name, while Sub
// takes the 1 of Heading1.
TEST(Styles, BuiltinHeadingsAreHeadingsOfTheirLevelUnlessTheySayOtherwise) {
  const std::string bodyText = "<w:pPr><w:outlineLvl w:val='9'/></w:pPr>";
  const Docx package = Body("<w:p/>").Styles(kNormal + Style("paragraph", "Heading1", Name("heading 1")) +
                                             Style("paragraph", "Heading2", Name("heading 2") + bodyText) +
                                             Style("paragraph", "Sub", Name("Sub") + BasedOn("Heading1")) +
                                             Style("paragraph", "HeadingX", Name("heading x")));
  const Imported imported = Import(package);
  std::vector<uint8_t> levels;
  for (const HostStyleRecord& style : imported.docData->styles) levels.push_back(style.paragraph.outline);
  EXPECT_THAT(levels, ElementsAre(0, 1, 0, 1, 0));

  const Exported exported = RoundTrip(package);
  // Heading 2, stripped of its level, goes out as Heading 21. Under its builtin name and with no
  // outlineLvl written, the next import would turn it back into a heading of level 2.
  EXPECT_THAT(Values(exported.Root("word/styles.xml"), "style/name"),
              ElementsAre("Normal", "heading 1", "Heading 21", "Sub", "heading x"));
  // Normal states every value; the others, what differs from their base.
  EXPECT_THAT(Values(exported.Root("word/styles.xml"), "style/pPr/outlineLvl"), ElementsAre("9", "0"));
}

// The child is defined before its base, so inheritance cannot be settled while reading the
// definitions in order.
TEST(Styles, InheritFromEarlierAndLaterStylesOfTheirType) {
  const std::vector<HostStyleRecord> styles =
      ImportStyles(kDefaults + Style("paragraph", "child", BasedOn("base") + R"(<w:next w:val="other"/>
          <w:pPr><w:tabs><w:tab w:val="clear" w:pos="100"/></w:tabs><w:ind w:hanging="-360"/></w:pPr>)") +
                   Style("paragraph", "base", kBold + R"(<w:pPr><w:ind w:left="720" w:firstLine="50"/>
          <w:tabs><w:tab w:val="left" w:pos="100"/><w:tab w:val="left" w:pos="200"/></w:tabs></w:pPr>)") +
                   Style("character", "other", BasedOn("base")));

  // The references 2 and 3 are styles[1] and styles[2]. The weight comes from base, the height
  // from the document defaults.
  const HostStyleRecord& child = styles[0];
  EXPECT_EQ(std::tuple(child.basedOn, child.next, child.font.weight, child.font.height),
            std::tuple(2, 3, 700, -220));
  EXPECT_EQ(std::tuple(child.paragraph.leftIndent, child.paragraph.firstLineIndent), std::tuple(720, -360));
  // The clear entry takes away the inherited stop at 100, so the one at 200 moves to the front.
  EXPECT_EQ(child.paragraph.tabs[0].position, 200);
  // A character style cannot build on a paragraph style: the link is dropped, and the bold of base
  // with it.
  EXPECT_EQ(std::tuple(styles[2].basedOn, styles[2].font.weight), std::tuple(0, 400));
}

TEST(Styles, CyclesAreCutAndLongChainsResolved) {
  const std::vector<HostStyleRecord> cycle =
      ImportStyles(Style("paragraph", "a", BasedOn("b")) + Style("paragraph", "b", BasedOn("a") + kBold) +
                   Style("paragraph", "c", BasedOn("c")));
  // The link from b back to a closes the circle and is cut; a keeps b as its base and still gets
  // its bold. A style based on itself loses its link as well.
  EXPECT_EQ(std::tuple(cycle[0].basedOn, cycle[1].basedOn, cycle[2].basedOn), std::tuple(2, 0, 0));
  EXPECT_EQ(cycle[0].font.weight, 700);

  // Style 0 is based on 1, 1 on 2 and so on up to 5000, the one bold style. The weight has to
  // travel through 5000 links to reach style 0, a depth at which one nested call per link could
  // exhaust the stack.
  constexpr int kLength = 5000;
  std::string chain;
  for (int i = 0; i < kLength; ++i)
    chain += Style("paragraph", std::to_string(i), BasedOn(std::to_string(i + 1)));
  EXPECT_EQ(ImportStyles(chain + Style("paragraph", std::to_string(kLength), kBold))[0].font.weight, 700);
}

TEST(Styles, BoldTogglesBetweenStylesButNotWithinAChain) {
  const Imported imported = Import(Body(R"(<w:p><w:pPr><w:pStyle w:val="child"/></w:pPr>)" + TextRun("a") +
                                        TextRun("b", R"(<w:rStyle w:val="strong"/>)") +
                                        TextRun("c", R"(<w:rStyle w:val="strong"/><w:b/>)") + "</w:p>")
                                       .Styles(Style("paragraph", "base", kBold) +
                                               Style("paragraph", "child", BasedOn("base") + kBold) +
                                               Style("character", "strong", kBold)));
  const ImportedBlock story = imported.MainStory();
  // Both base and child set bold, but within one chain the later value merely replaces the earlier
  // one.
  EXPECT_EQ(story.FontOfText(u"a").weight, 700);
  // Bold from the paragraph's chain and bold from the character style cancel each other out,
  // giving 400.
  EXPECT_EQ(story.FontOfText(u"b").weight, 400);
  // Direct bold on the run is absolute and takes no part in the toggling.
  EXPECT_EQ(story.FontOfText(u"c").weight, 700);
  // A run without a character style reports the style of its paragraph, here 2.
  EXPECT_EQ(std::tuple(story.ParagraphOf(u"a").style, story.RunOf(u"a").style, story.RunOf(u"b").style),
            std::tuple(2, 2, 3));
}

TEST(Styles, BoldRunOfTwoBoldStylesIsStillBoldAfterARoundTrip) {
  const auto exported =
      RoundTrip(Body(R"(<w:p><w:pPr><w:pStyle w:val="p"/></w:pPr>)" +
                     TextRun("x", R"(<w:rStyle w:val="c"/><w:b/>)") + "</w:p>")
                    .Styles(Style("paragraph", "p", kBold) + Style("character", "c", kBold)));
  // The two bold styles cancel out, so the export has to state the run's own bold. If it were left
  // out as already given by the styles, this second import would find 400.
  EXPECT_EQ(TryImport(exported.package).MainStory().FontOfText(u"x").weight, 700);
}

// The styles part has no paragraph style, so the import appends a Normal behind c. Paragraphs that
// name no style then refer to it as 2 and get the face and size of the defaults through it.
TEST(Styles, AddedDefaultStyleStartsFromTheDocumentDefaults) {
  const Imported imported = Import(Body(TextParagraph("x")).Styles(kDefaults + Style("character", "c")));
  EXPECT_EQ(imported.docData->styles.at(1).name, u"Normal");
  EXPECT_EQ(imported.MainStory().ParagraphOf(u"x").style, 2);
  EXPECT_EQ(imported.MainStory().FontOfText(u"x").FaceName(), u"Body");
  EXPECT_EQ(imported.MainStory().FontOfText(u"x").height, -220);
}

TEST(Styles, CharacterStyleCarriesOnlyWhatItSets) {
  const std::vector<HostStyleRecord> styles =
      ImportStyles(kDefaults + Style("character", "bold", kBold) + Style("character", "empty") +
                   Style("character", "asian", R"(<w:rPr><w:rFonts w:eastAsia="Asian"/><w:b/></w:rPr>)"));
  // A style that sets bold alone leaves height 0 and an empty face in its record, not the values
  // of the document defaults, so it cannot overwrite a run's size or face.
  EXPECT_EQ(styles[0].attributes, HostStyleAttribute::kWeight);
  EXPECT_EQ(std::tuple(styles[0].font.weight, styles[0].font.height, styles[0].font.FaceName()),
            std::tuple(700, 0, u""));
  // A style that sets nothing does show the document defaults in its record.
  EXPECT_EQ(std::tuple(styles[1].font.height, styles[1].font.FaceName()), std::tuple(-220, u"Body"));
  // The East Asian font is neither taken as the face nor flagged as an attribute.
  EXPECT_EQ(std::tuple(styles[2].attributes, styles[2].font.FaceName()),
            std::tuple(Flags(HostStyleAttribute::kWeight), u""));
}

TEST(Styles, DirectBorderReplacesAllSidesWhereAStyleAddsToItsBase) {
  const auto border = [](const std::string& side) {
    return "<w:pBdr><w:" + side + " w:val='single'/></w:pBdr>";
  };
  const Imported imported = Import(
      Body(StyledParagraph("child", "a") + StyledParagraph("child", "b", border("right")))
          .Styles(Style("paragraph", "base", "<w:pPr>" + border("top") + "</w:pPr>") +
                  Style("paragraph", "child", BasedOn("base") + "<w:pPr>" + border("left") + "</w:pPr>")));
  using enum HostBorderFlag;
  // The mask keeps the three sides under test and drops the other border flags, which would upset
  // the comparison.
  const auto sidesOf = [&](std::u16string_view text) {
    return imported.MainStory().FormatOfText(text).border.flags & Flags<HostBorderFlag>(kLeft, kTop, kRight);
  };
  EXPECT_EQ(sidesOf(u"a"), Flags<HostBorderFlag>(kLeft, kTop));
  // The direct right border removes the left and top sides that the style gave, although it
  // mentions neither.
  EXPECT_EQ(sidesOf(u"b"), kRight);
}

// The definition of the style has no tab stops; they come from the first paragraph that uses it.
// Its right tab at 9999 turns into a stop at the right margin with position 0, and the 500 of the
// second paragraph has no say.
TEST(Styles, TocStyleTakesTheTabStopsOfItsFirstParagraph) {
  const auto entry = [](const std::string& position) {
    return StyledParagraph("toc", "x",
                           "<w:tabs><w:tab w:val='right' w:leader='dot' w:pos='" + position + "'/></w:tabs>");
  };
  const Imported imported =
      Import(Body(entry("9999") + entry("500")).Styles(Style("paragraph", "toc", Name("toc 1"))));
  EXPECT_EQ(imported.docData->styles[0].paragraph.tabs[0],
            (HostTabStop{HostTabLeader::kDot, HostTabKind::kRightMargin, 0}));
}

TEST(Styles, TableStyleSizeSurvivesADefaultStyleOfTwelvePoints) {
  // Returns the height of the text in a cell whose table style and default paragraph style may
  // both set a size.
  const auto sizeInCell = [](const std::string& normalSize, const std::string& tableStyle,
                             const std::string& defaults = "") {
    const Imported imported =
        Import(Body(R"(<w:tbl><w:tblPr><w:tblStyle w:val="t"/></w:tblPr><w:tr><w:tc>)" + TextParagraph("x") +
                    "</w:tc></w:tr></w:tbl>")
                   .Styles(defaults +
                           Style("paragraph", "Normal", "<w:rPr><w:sz w:val='" + normalSize + "'/></w:rPr>") +
                           Style("table", "t", tableStyle)));
    return imported.MainStory().FontOfText(u"x").height;
  };
  const std::string small = R"(<w:rPr><w:sz w:val="16"/></w:rPr>)";
  // A default style of 24 half-points, twelve points, gives way to the table style: 16 gives -160.
  // With 28 the default style wins, giving -280.
  EXPECT_EQ(sizeInCell("24", small), -160);
  EXPECT_EQ(sizeInCell("28", small), -280);
  // The document defaults' size is no table style's: the default style's twelve points hold, as outside
  // tables.
  const std::string defaults =
      "<w:docDefaults><w:rPrDefault><w:rPr><w:sz w:val='22'/></w:rPr></w:rPrDefault></w:docDefaults>";
  EXPECT_EQ(sizeInCell("24", "", defaults), -240);
  // Here the table style itself states 22, so it wins over the twelve points even though the
  // document defaults hold the same number.
  EXPECT_EQ(sizeInCell("24", R"(<w:rPr><w:sz w:val="22"/></w:rPr>)", defaults), -220);
}

// The styles part breaks off inside an element. The import still succeeds, nothing of kNormal
// remains, and the paragraph's reference to Normal resolves to 0.
TEST(Styles, MalformedPartCountsAsNoStyles) {
  const Imported imported = Import(
      Body(StyledParagraph("Normal", "x")).Styles(kNormal).Entry("word/styles.xml", "<w:styles><w:style>"));
  EXPECT_TRUE(imported.docData->styles.empty());
  EXPECT_EQ(imported.MainStory().ParagraphOf(u"x").style, 0);
}

}  // namespace
}  // namespace nq::test

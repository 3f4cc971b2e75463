#include <gmock/gmock.h>

#include "field_support.h"
#include "support/drawings.h"

namespace nq::test {
namespace {

std::string Control(const std::string& properties, const std::string& content) {
  return "<w:sdt><w:sdtPr>" + properties + "</w:sdtPr><w:sdtContent>" + content + "</w:sdtContent></w:sdt>";
}

std::string CellOf(const std::string& text) { return "<w:tc>" + TextParagraph(text) + "</w:tc>"; }

std::string SectionEnd(const std::string& text) {
  return "<w:p><w:pPr><w:sectPr/></w:pPr>" + TextRun(text) + "</w:p>";
}

std::string MarkedBody(const std::string& body, uint32_t options) {
  return MarkedText(Import(Body(body + "<w:p/>"), options).MainStory());
}

TEST(ContentControls, AreStoredUnderTheirLevelWithoutTheirContent) {
  const std::string row = "<w:tr>" + CellOf("a") + "</w:tr>";
  const std::pair<std::string, std::u16string> cases[] = {
      {Control("", TextParagraph("a")), u"SDTBLOCK"},
      {InParagraph(Control("", TextRun("a"))), u"SDTRUN"},
      {"<w:tbl><w:tr>" + Control("", CellOf("a")) + "</w:tr></w:tbl>", u"SDTCELL"},
      {"<w:tbl>" + Control("", row) + "</w:tbl>", u"SDTROW"},
  };
  for (const auto& [body, keyword] : cases) {
    const Imported imported = Import(Body(body));
    const Tokens tokens = TokensOf(imported.MainStory().records.at(0));
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0], keyword);
    EXPECT_THAT(ToUtf8(tokens[1]),
                testing::AllOf(testing::StartsWith("<w:sdt "), testing::EndsWith("<w:sdtPr/></w:sdt>")));
    EXPECT_EQ(imported.Text(), u"a\n");
  }
}

TEST(ContentControls, OneThatHoldsAFieldALinkOrAControlLeavesThemTheirRuns) {
  struct Case {
    std::string body;
    const char* marked;
    std::u16string keyword;  // empty for a link
  };
  const Case cases[] = {
      {Control("<w:citation/>", InParagraph(Field("CITATION Doe01 \\l 1033", "(Doe)"))), "{(Doe)}\n",
       u"CITATION"},
      {Control("<w:bibliography/>",
               InParagraph("<w:fldSimple w:instr='BIBLIOGRAPHY'>" + TextRun("Doe") + "</w:fldSimple>")),
       "{Doe}\n", u"BIBLIOGRAPHY"},
      {Control("", InParagraph(TextRun("a") + "<w:hyperlink r:id='l'>" + TextRun("w") + "</w:hyperlink>")),
       "a{w}\n", u""},
      {Control("<w:group/>", TextParagraph("a") + Control("", TextParagraph("b"))), "a\n{b\n}", u"SDTBLOCK"},
      {Control("", Control("", InParagraph(Field("AUTHOR", "b")))), "{b}\n", u"AUTHOR"},
  };
  for (const auto& [body, marked, keyword] : cases) {
    const ImportedBlock story =
        Import(Body(body + "<w:p/>").ExternalLink("l", "hyperlink", "http://a.example/")).MainStory();
    EXPECT_EQ(MarkedText(story), marked) << body;
    ASSERT_EQ(story.records.size(), 1u) << body;
    EXPECT_EQ(story.records[0].group,
              keyword.empty() ? HostFieldKind::kExternalLink : HostFieldKind::kStored);
    if (!keyword.empty()) {
      EXPECT_EQ(TokensOf(story.records[0]).at(0), keyword);
    }
  }
}

TEST(ContentControls, OnlyWhatTakesRunsOfItsOwnKeepsTheControlFromBeingStored) {
  const std::string inner = InParagraph(TextRun("a") + Control("", TextRun("b")));
  const std::string gallery = "<w:docPartObj><w:docPartGallery w:val='Table of Contents'/></w:docPartObj>";
  EXPECT_EQ(MarkedBody(Control("", inner), kUsualOptions), "a{b}\n");
  EXPECT_EQ(MarkedBody(Control("", inner), 0), "ab\n");
  EXPECT_EQ(MarkedBody(Control(gallery, inner), kUsualOptions), "ab\n");
  // The host works out neither of these: their results are plain text.
  EXPECT_EQ(MarkedBody(Control("", InParagraph(Field("PAGEREF _Toc1", "3") + Field("SYMBOL 61623", ""))),
                       kUsualOptions),
            "{3 \n}");
  // In an instruction a field is text.
  EXPECT_EQ(
      MarkedBody(Control("", InParagraph(FieldChar("begin") + Field("PAGE", "") + Instruction("PAGEREF x") +
                                         FieldChar("separate") + TextRun("3") + FieldChar("end"))),
                 kUsualOptions),
      "{3\n}");
}

TEST(ContentControls, OneThatIsAllTheContentOfAnotherIsStoredWithIt) {
  const std::string inner = Control("<w:tag w:val='inner'/>", TextParagraph("a"));
  const ImportedBlock story = Import(Body(Control("<w:tag w:val='outer'/>", inner) + "<w:p/>")).MainStory();
  EXPECT_EQ(MarkedText(story), "{a\n}");
  ASSERT_EQ(story.records.size(), 1u);
  const Tokens tokens = TokensOf(story.records[0]);
  ASSERT_EQ(tokens.size(), 3u);
  EXPECT_THAT(ToUtf8(tokens[1]), testing::HasSubstr("outer"));
  EXPECT_THAT(ToUtf8(tokens[2]), testing::AllOf(testing::HasSubstr("inner"), testing::EndsWith("</w:sdt>")));
}

TEST(ContentControls, AFormControlOpensTheControlsAroundIt) {
  const std::string inner =
      Control("<w:citation/>", TextRun("a")) + TextRun("b") +
      Control("<w:comboBox><w:listItem w:value='v'/></w:comboBox>", Control("", TextRun("c")));
  const Imported imported =
      Import(Body(Control("<w:group/><w:lock w:val='sdtLocked'/>", InParagraph(inner))), kFormControlOptions);
  const ImportedBlock story = imported.MainStory();
  EXPECT_EQ(MarkedText(story), "{a}b{c}\n");
  EXPECT_EQ(story.RunOf(u"a").field.kind, HostFieldKind::kStored);
  EXPECT_EQ(story.RunOf(u"c").field.flags, Flags(HostFieldFlag::kFormControl, HostFieldFlag::kUndeletable));
  EXPECT_EQ(ReadListEntries(story.records.at(1).payload), Tokens{u"v"});
}

TEST(ContentControls, AnEquationTakesThePlaceOfAFormControlWithoutBecomingOne) {
  const std::string equation =
      Control("<w:equation/>", InParagraph(Control("", TextRun("a")) + TextRun("b")));
  EXPECT_EQ(MarkedBody(Control("<w:group/>", equation), kFormControlOptions), "ab\n");
  EXPECT_EQ(MarkedBody(Control("<w:group/>", equation + TextParagraph("c")), kFormControlOptions), "ab\nc\n");
  EXPECT_EQ(MarkedBody(equation, kUsualOptions), "{a}b\n");
}

TEST(ContentControls, AFormControlHasAResultButNotItsLastParagraphMark) {
  const std::string prompt = "<w:showingPlcHdr/>";
  const std::string row = "<w:tr>" + CellOf("") + CellOf("b") + "</w:tr>";
  const std::pair<std::string, const char*> cases[] = {
      {Control("", TextParagraph("a") + TextParagraph("b")), "{a\nb}\n"},
      {Control("", "<w:p/>"), "{\2}\n"},
      {Control("", "<w:p/>" + TextParagraph("b")), "{\nb}\n"},
      {Control(prompt, TextParagraph("Click here")), "{\2}\n"},
      {Control(prompt, TextParagraph("Click") + TextParagraph("here")), "{\2}\n"},
      {Control(prompt, "<w:p/>" + TextParagraph("Click")), "{\2}\n"},
      {Control(prompt, "<w:tbl>" + row + "</w:tbl>" + TextParagraph("c")), "{\nb\nc}\n"},
      {Control(prompt, SectionEnd("a") + TextParagraph("b")) + SectionEnd("c"), "{a\nb}\nc\n"},
      {"<w:tbl><w:tr>" + Control(prompt, CellOf("Click")) + CellOf("b") + "</w:tr></w:tbl>", "{\2}\nb\n"},
      {"<w:tbl>" + Control(prompt, row) + "</w:tbl>", "{\nb}\n"},
      {"<w:tbl><w:tr><w:tc>" + Control(prompt, TextParagraph("a") + "<w:tbl>" + row + "</w:tbl>") +
           TextParagraph("c") + "</w:tc></w:tr></w:tbl>",
       "{a\n\nb}\nc\n"},
      {"<w:tbl>" + Control("<w:date/>", row) + "</w:tbl>", "{\nb\n}"},
      {Control("<w14:checkbox/>", TextParagraph("xy")), "{\u2610}y\n"},
      {Control("<w14:checkbox><w14:checkedState w14:val='0000'/></w14:checkbox>", TextParagraph("\u2612")),
       "{\u2612}\n"},
  };
  for (const auto& [body, expected] : cases)
    EXPECT_EQ(MarkedBody(body, kFormControlOptions), expected) << body;
}

TEST(ContentControls, APromptOfSeveralParagraphsGoesWithItsPictureAndLeavesItsCellWhole) {
  const std::string prompt = Control(
      "<w:showingPlcHdr/>", TextParagraph("Click") + InParagraph(InlineRun(Picture()) + TextRun("here")));
  const std::string row = "<w:tr><w:tc>" + prompt + "</w:tc>" + CellOf("b") + "</w:tr>";
  const Imported imported = Import(
      Body("<w:tbl>" + row + "</w:tbl><w:p/>").Image("img", "png", AsBytes(kPngBytes)), kFormControlOptions);
  const ImportedBlock story = imported.MainStory();
  EXPECT_EQ(MarkedText(story), "{\2}\nb\n");
  ASSERT_EQ(story.tables.size(), 1u);
  std::vector<std::pair<uint32_t, uint32_t>> cells;
  for (const HostCellRecord& cell : story.tables[0].cells) cells.emplace_back(cell.first, cell.last);
  EXPECT_THAT(cells, testing::ElementsAre(std::pair{1u, 2u}, std::pair{3u, 4u}));
  std::vector<uint32_t> paragraphEnds;
  for (const BlockParagraph& paragraph : story.paragraphs) paragraphEnds.push_back(paragraph.last);
  EXPECT_THAT(paragraphEnds, testing::ElementsAre(2u, 4u, 5u));
  EXPECT_THAT(story.objects, testing::IsEmpty());
}

TEST(ContentControls, AStoredOneGivesWayToAPageNumber) {
  const Imported imported =
      Import(Body("<w:p/><w:sectPr><w:headerReference w:type='default' r:id='h'/></w:sectPr>")
                 .Header("h", Control("", InParagraph(Field("PAGE", "1") + TextRun("a")))));
  EXPECT_EQ(MarkedText(imported.Header()), "{}a");
  EXPECT_EQ(imported.Header().records.at(0).group, HostFieldKind::kPageNumber);
}

}  // namespace
}  // namespace nq::test

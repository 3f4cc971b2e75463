#include <gmock/gmock.h>

#include "support/import.h"

namespace nq::test {
namespace {

using testing::ElementsAre;

Imported ImportSection(const std::string& properties) {
  return Import(Body(TextParagraph("x") + "<w:sectPr>" + properties + "</w:sectPr>"));
}

TEST(Sections, ABodyWithoutOneGetsALetterPage) {
  const Imported imported = Import(Body(TextParagraph("Hi")));
  ASSERT_EQ(imported.sections.size(), 1u);
  const HostSectionEntry& section = imported.sections[0];
  EXPECT_EQ(section.pageWidth, 12240u);
  EXPECT_EQ(section.pageHeight, 15840u);
  EXPECT_EQ(section.margins, Sides<int16_t>::All(1440));
  for (const int16_t distance : {section.headerDistance, section.firstHeaderDistance, section.footerDistance,
                                 section.firstFooterDistance}) {
    EXPECT_EQ(distance, 720);
  }

  constexpr size_t kRecordSize = 122;
  constexpr size_t kFlagsOffset = 38;
  ByteReader record(ByteView(*imported.image).last(kRecordSize));
  EXPECT_EQ(record.U32(), kRecordSize);
  EXPECT_EQ(record.At(kFlagsOffset).U32(), 0x803F0A20u);
}

TEST(Sections, TheFirstOneGivesTheHostItsPage) {
  const Imported imported = Import(Body(
      TextParagraph("a",
                    "<w:sectPr><w:pgSz w:w='16838' w:h='11906' w:orient='landscape'/>"
                    "<w:pgMar w:left='1' w:top='2' w:right='3' w:bottom='4'/></w:sectPr>") +
      TextParagraph("b") + "<w:sectPr><w:type w:val='continuous'/><w:pgNumType w:start='3'/></w:sectPr>"));
  EXPECT_EQ(uint32_t{imported.parameters.pageWidth}, 16838u);
  EXPECT_EQ(imported.docData->margins, (Sides<int16_t>{1, 2, 3, 4}));
  EXPECT_TRUE(imported.sections.at(0).flags.Has({HostSectionFlag::kLandscape, HostSectionFlag::kNewPage}));
  EXPECT_TRUE(
      imported.sections.at(1).flags.Has({HostSectionFlag::kContinuous, HostSectionFlag::kRestartsNumbering}));
  EXPECT_THAT(imported.MainStory().sections, ElementsAre(SectionRange{1, 1, 2}, SectionRange{2, 3, 5}));
}

TEST(Sections, ANextColumnIsOnTheNextPageAfterASectionOfOneColumn) {
  const Imported imported = Import(Body(
      TextParagraph("one column", "<w:sectPr/>") +
      TextParagraph("two columns", "<w:sectPr><w:type w:val='nextColumn'/><w:cols w:num='2'/></w:sectPr>") +
      TextParagraph("last") + "<w:sectPr><w:type w:val='nextColumn'/></w:sectPr>"));
  EXPECT_TRUE(imported.sections.at(1).flags.Has(HostSectionFlag::kNewPage));
  EXPECT_TRUE(imported.sections.at(2).flags.Has(HostSectionFlag::kContinuous));
}

TEST(Sections, ValuesThatLeaveNoPageAreReplaced) {
  const HostSectionRecord section =
      ImportSection("<w:pgMar w:left='7000' w:right='6000' w:top='-5' w:footer='9000'/>").sections.at(0);
  EXPECT_EQ(section.margins, (Sides<int16_t>{0, 5, 0, 1440}));
  EXPECT_EQ(section.footerDistance, 720);
}

TEST(Sections, ANegativeTopOrBottomMarginKeepsItsDistanceFromTheEdge) {
  const auto margins = [](const std::string& xml) { return ImportSection(xml).sections.at(0).margins; };
  EXPECT_EQ(margins("<w:pgMar w:left='-10' w:top='-1440' w:right='1800' w:bottom='-720'/>"),
            (Sides<int16_t>{0, 1440, 1800, 720}));
  EXPECT_EQ(margins("<w:pgMar w:top='-9000' w:bottom='7000'/>"), (Sides<int16_t>{1440, 0, 1440, 0}));
}

TEST(Sections, TheGutterWidensTheLeftMargin) {
  EXPECT_EQ(ImportSection("<w:pgMar w:left='1000' w:gutter='360'/>").sections.at(0).margins.left, 1360);
}

TEST(Sections, ValuesBeyondTheHostsFieldsDoNotWrap) {
  const HostSectionRecord section =
      ImportSection("<w:pgSz w:w='900000' w:h='900000'/><w:pgMar w:left='70000' w:header='40000'/>")
          .sections.at(0);
  EXPECT_EQ(section.margins.left, 32767);
  EXPECT_EQ(section.headerDistance, 32767);
}

TEST(Sections, ColumnCountsAreBoundedAndUnequalColumnsWithoutAWidthAreLeftOut) {
  const auto columns = [](const std::string& xml) { return ImportSection(xml).sections.at(0).columns; };
  EXPECT_EQ(columns("<w:cols w:num='60'/>").count, 45);
  EXPECT_EQ(columns("<w:cols w:num='0'/>").count, 1);
  EXPECT_EQ(columns("<w:cols w:num='3' w:equalWidth='0'/>").count, 1);
  EXPECT_EQ(columns("<w:cols w:num='2' w:space='300'/>").equalSpacing, 300u);

  const HostColumns unequal = columns(
      "<w:cols w:equalWidth='0' w:sep='1'><w:col w:w='1000' w:space='10'/><w:col w:w='0'/><w:col "
      "w:w='2000'/></w:cols>");
  EXPECT_THAT(unequal.widths, ElementsAre(1000, 2000));
  EXPECT_THAT(unequal.spacings, ElementsAre(10));
  EXPECT_EQ(unequal.separatorWidth, HostColumns::kSeparatorWidth);
}

TEST(Sections, PageBordersKeepTheirSidesTheirPagesAndWhetherTheyEncloseTheFooter) {
  const Imported imported = Import(
      Body("<w:sectPr><w:pgBorders w:display='firstPage' w:offsetFrom='page'>"
           "<w:top w:val='single' w:sz='8' w:space='24' w:color='FF0000'/><w:left w:val='apples' w:sz='12'/>"
           "</w:pgBorders></w:sectPr>")
          .Settings("<w:bordersDoNotSurroundFooter w:val='0'/>"));
  const HostPageBorders borders = imported.sections.at(0).pageBorders.value();
  EXPECT_EQ(borders.widths, (Sides<uint16_t>{240, 20, 0, 0}));
  EXPECT_EQ(borders.spacings.top, 480);
  EXPECT_EQ(borders.colors.top, FromHexRgb(0xFF0000));
  EXPECT_EQ(borders.colors.left, Color::kAutoText);
  EXPECT_EQ(borders.flags, Flags(HostPageBorderFlag::kFirstPageOnly) | HostPageBorderFlag::kSurroundsFooter);
}

TEST(Sections, ABareBreakKeepsItsLineUnlessItsMarkIsHiddenAfterText) {
  const std::string hidden = TextParagraph("", "<w:rPr><w:vanish/></w:rPr><w:sectPr/>");
  const std::string centred = TextParagraph("", "<w:jc w:val='center'/><w:sectPr/>");
  const Imported imported = Import(Body(TextParagraph("a") + hidden + hidden + TextParagraph("b") + centred +
                                        TextParagraph("c") + "<w:sectPr/>"));
  EXPECT_EQ(imported.Text(), u"a\n\nb\n\nc\n");
  EXPECT_THAT(imported.MainStory().sections, ElementsAre(SectionRange{1, 1, 2}, SectionRange{2, 3, 3},
                                                         SectionRange{3, 4, 6}, SectionRange{4, 7, 9}));
  const ImportedBlock story = imported.MainStory();
  EXPECT_EQ(story.FormatOf(*story.ParagraphAt(6)).alignment, HostAlignment::kCenter);
}

TEST(Sections, ABreakInTheLastParagraphLeavesTheStorysEndToTheLastSection) {
  const std::string landscape = "<w:sectPr><w:pgSz w:w='15840' w:h='12240' w:orient='landscape'/></w:sectPr>";
  const std::string hidden = TextRun("h", "<w:vanish/>");
  const std::string cases[] = {
      TextParagraph("", "<w:sectPr/>"),
      "<w:p>" + hidden + "</w:p>" + TextParagraph("", "<w:sectPr/>"),
      "<w:p><w:pPr><w:sectPr/></w:pPr>" + hidden + "</w:p>",
  };
  for (const std::string& paragraphs : cases) {
    const Imported imported = Import(Body(paragraphs + landscape));
    EXPECT_EQ(imported.Text(), u"\n") << paragraphs;
    EXPECT_THAT(imported.MainStory().sections, ElementsAre(SectionRange{1, 1, 1}, SectionRange{2, 2, 2}));
    EXPECT_EQ(imported.sections.at(1).pageWidth, 15840u);
  }
}

TEST(Sections, OnlyABreakWithTextIsAListItem) {
  const std::string item = "<w:numPr><w:numId w:val='1'/></w:numPr><w:sectPr/>";
  const std::string ruby = "<w:p><w:pPr>" + item + "</w:pPr><w:r><w:ruby><w:rt>" + TextRun("a") +
                           "</w:rt><w:rubyBase>" + TextRun("b") + "</w:rubyBase></w:ruby></w:r></w:p>";
  const Imported imported = Import(
      Body(TextParagraph("a", item) + TextParagraph("", item) + ruby + "<w:p/><w:sectPr/>")
          .Numbering("<w:abstractNum w:abstractNumId='0'><w:lvl w:ilvl='0'><w:lvlText w:val='%1.'/></w:lvl>"
                     "</w:abstractNum><w:num w:numId='1'><w:abstractNumId w:val='0'/></w:num>"));
  const ImportedBlock story = imported.MainStory();
  EXPECT_TRUE(story.FormatOf(story.paragraphs.at(0)).numbering.IsListItem());
  EXPECT_FALSE(story.FormatOf(story.paragraphs.at(1)).numbering.IsListItem());
  EXPECT_TRUE(story.FormatOf(story.ParagraphOf(u"b")).numbering.IsListItem());
}

TEST(Sections, ABreakInACellIsNone) {
  const Imported imported =
      Import(Body("<w:tbl><w:tr><w:tc>" + TextParagraph("a", "<w:sectPr><w:pgSz w:w='5000'/></w:sectPr>") +
                  "</w:tc></w:tr></w:tbl><w:p/><w:sectPr><w:pgSz w:w='9000'/></w:sectPr>"));
  ASSERT_EQ(imported.sections.size(), 1u);
  EXPECT_EQ(imported.sections[0].pageWidth, 9000u);
}

TEST(Sections, MoreThanTheHostCanNumberFailTheImport) {
  std::string body;
  for (int i = 0; i <= 0xFFFF; ++i) body += "<w:sectPr/>";
  EXPECT_EQ(ImportResult(Body(body)), QV_FAILURE);
}

TEST(Background, OnlyTheFlatColourReachesTheHost) {
  const auto background = [](const std::string& xml) {
    Docx package(XmlPart("w:document", xml + "<w:body/>"));
    package.Theme("<a:clrScheme><a:accent1><a:srgbClr val='123456'/></a:accent1></a:clrScheme>");
    return Color{Import(package).parameters.background};
  };
  EXPECT_EQ(background("<w:background w:color='FFEEDD'/>"), FromHexRgb(0xFFEEDD));
  EXPECT_EQ(background("<w:background w:color='FFEEDD' w:themeColor='accent1'/>"), FromHexRgb(0x123456));
  EXPECT_EQ(background("<w:background w:color='FFEEDD' w:themeColor='accent2'/>"), FromHexRgb(0xFFEEDD));
  EXPECT_EQ(background("<w:background w:color='auto'/>"), Color::kNoBackground);
  EXPECT_EQ(background("<w:background w:color='FFEEDD'><v:background><v:fill type='gradient'/></v:background>"
                       "</w:background>"),
            FromHexRgb(0xFFEEDD));
  EXPECT_EQ(background("<w:background><v:background/></w:background>"), Color::kNoBackground);
}

}  // namespace
}  // namespace nq::test

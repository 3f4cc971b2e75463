/*
 * Checks how the host's sections, which are ranges over the text, become section properties in the
 * export, and which header and footer parts each of them refers to. Word stores a section's
 * properties in its last paragraph, or at the end of the body for the last section, so many tests
 * look at which paragraph carries them. A header that a section does not mention is inherited from
 * the one before; the header tests therefore tell a missing part from an empty one.
 */
#include <gmock/gmock.h>

#include "hostdoc/fields/field_payloads.h"
#include "support/export.h"

namespace nq::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Gives every section one letter as its paragraph: a count of 3 makes the text a, b, c with breaks
// between them. Each section but the last takes two characters, and the final call without an
// argument takes what is left.
HostDocument Sections(size_t count) {
  std::u16string text;
  for (size_t index = 0; index < count; ++index) text.append({static_cast<char16_t>(u'a' + index), u'\n'});
  HostDocument document(text.substr(0, text.size() - 1));
  for (size_t index = 0; index + 1 < count; ++index) document.AddSection(text.substr(2 * index, 2));
  document.AddSection();
  return document;
}

/// For each section, the text of the header part that it refers to: "-" for none.
std::vector<std::string> Headers(const Exported& exported, const std::string& suffix = "") {
  // Part numbers follow the order of the section properties in the body, counted from 1. An
  // existing but empty part yields "p", which the tests must keep apart from the "-" of an absent
  // one.
  std::vector<std::string> headers;
  for (size_t index = 0; index < FindAll(exported.Body(), "sectPr").size(); ++index) {
    const std::string part = "word/header000" + std::to_string(index + 1) + suffix + ".xml";
    headers.push_back(exported.Has(part) ? Content(exported.Root(part)) : "-");
  }
  return headers;
}

TEST(Sections, TheLastParagraphOfASectionCarriesItsBreakInItsOwnFormat) {
  HostDocument document(u"a\n\nb");
  document.AddSection(u"a\n\n");
  document.AddSection();
  // The text found here starts at the second break, which is that of the empty paragraph, so the
  // centring belongs to the paragraph that ends the section.
  document.Block().OwnFormat(u"\nb").alignment = HostAlignment::kCenter;
  Exported exported = Export(document);
  EXPECT_EQ(Content(exported.Body()), "p(r(t'a')) p p(r(t'b'))");
  const xml::Node carrier = Find(exported.Body(), "p", 1);
  // The properties sit inside the paragraph's own properties, so the paragraph is two levels up.
  EXPECT_EQ(Find(exported.Body(), "sectPr").Parent().Parent(), carrier);
  EXPECT_THAT(Values(carrier, "jc"), ElementsAre("center"));

  exported = Export(Sections(2));
  EXPECT_EQ(Content(exported.Body()), "p(r(t'a')) p(r(t'b'))");
  EXPECT_EQ(Find(exported.Body(), "sectPr").Parent().Parent(), Find(exported.Body(), "p"));
  EXPECT_EQ(Find(exported.Body(), "sectPr", 1), exported.Body().LastChild());
}

TEST(Sections, ABreakAfterATableIsAParagraphOfItsOwnAndNoListItem) {
  HostDocument document(u"a\nb\nc");
  document.Block().AddTable(2, {u"a\n", u"b\n"});
  // Paragraph b is the last one of the section, but it lies in a cell and cannot carry the break.
  // The added paragraph must not copy its bullet, hence the single numPr below.
  document.Block().OwnFormat(u"b").numbering.kind = HostNumberingKind::kBullet;
  document.AddSection(u"a\nb\n");
  document.AddSection();
  const Exported exported = Export(document);
  EXPECT_EQ(Content(exported.Body()), "tbl(tr(tc(p(r(t'a'))) tc(p(r(t'b'))))) p p(r(t'c'))");
  EXPECT_EQ(Find(exported.Body(), "sectPr").Parent().Parent(), Find(exported.Body(), "p", 2));
  EXPECT_EQ(FindAll(exported.Body(), "numPr").size(), 1u);
}

TEST(Sections, PropertiesComeInTheSchemasOrder) {
  HostDocument document = Sections(1);
  HostSection& section = document.sections[0];
  section.pageWidth = 16000;
  // The order is left, top, right, bottom. A top of -1 is replaced by 1440, while the others are
  // written as they are.
  section.margins = {100, -1, 300, 400};
  section.footerDistance = 200;
  section.flags = {HostSectionFlag::kContinuous, HostSectionFlag::kLandscape,
                   HostSectionFlag::kRestartsNumbering};
  section.columns = {2, HostColumns::kSeparatorWidth, 0, {4000, 5000}, {600}};
  // Only the top has a width: 15 twips are 6 eighths of a point. The distance of 700 twips would
  // be 35 points and is limited to 31. As the flag names the footer alone, the settings have to
  // exclude the header.
  section.pageBorders = {
      {0, 15, 0, 0}, {0, 700, 0, 0}, Sides<Color>::All(Color::kBlack), HostPageBorderFlag::kSurroundsFooter};
  section.blocks[HeaderSlot::kFirstFooter] = MakeBlock(u"first");

  const Exported exported = Export(document);
  EXPECT_EQ(
      Content(Find(exported.Body(), "sectPr")),
      "footerReference[first] type[continuous] pgSz[16000 15840 landscape] pgMar[1440 300 400 100 567 567 0] "
      "pgBorders[allPages page](top[single 6 31 000000]) pgNumType[1] "
      "cols[0 2 1](col[4000 600] col[5000 0]) titlePg");
  EXPECT_EQ(FindAll(exported.Root("word/settings.xml"), "bordersDoNotSurroundHeader").size(), 1u);
  EXPECT_THAT(FindAll(exported.Root("word/settings.xml"), "bordersDoNotSurroundFooter"), IsEmpty());
}

TEST(Sections, ASectionGoesOnInTheNextBlockWithItsOwnWidth) {
  HostDocument document(u"a\nb\n");
  document.AddSection(u"a\n");
  document.AddSection().pageWidth = 9600;
  TestBlock& next = document.AddBlock(u"c");
  // The entry holds the section's number counted from 1, then the first position and the one after
  // the last, also counted from 1. It continues section 2, so no third set of properties may
  // appear.
  next.sections = {{2, 1, 2}};
  next.OwnFormat(u"c").tabs[0].kind = HostTabKind::kRightMargin;
  const Exported exported = Export(document);
  EXPECT_THAT(Values(exported.Body(), "pgSz", "w"), ElementsAre("12240", "9600"));
  // The tab is measured against this section's width: 9600 less 3600 for the side margins is 6000.
  // The default width of 12240 would give 8640.
  EXPECT_THAT(Values(exported.Body(), "tab", "pos"), ElementsAre("6000"));
}

TEST(Sections, ASectionMayEndWithItsBlock) {
  HostDocument document(u"a\n");
  document.AddSection();
  document.AddBlock(u"b");
  document.AddSection();
  EXPECT_EQ(FindAll(Export(document).Body(), "sectPr").size(), 2u);
}

TEST(Sections, ABreakInsideAControlOrATableOfContentsStaysWhereItStands) {
  const auto fieldCharacter = [](const std::string& type) {
    return "<w:r><w:fldChar w:fldCharType='" + type + "'/></w:r>";
  };
  const std::string toc = "<w:p>" + fieldCharacter("begin") +
                          "<w:r><w:instrText>TOC \\o</w:instrText></w:r>" + fieldCharacter("separate") +
                          TextRun("a") + "</w:p><w:p><w:pPr><w:sectPr/></w:pPr>" + fieldCharacter("end") +
                          "</w:p>";
  // The outline does not show section properties inside a paragraph, so these cases check that the
  // wrapper still holds both paragraphs and that the break adds none of its own.
  const std::pair<std::string, std::string> cases[] = {
      {"<w:sdt><w:sdtPr><w:tag w:val='t'/></w:sdtPr><w:sdtContent>" + TextParagraph("a", "<w:sectPr/>") +
           TextParagraph("b") + "</w:sdtContent></w:sdt>",
       "sdt(sdtContent(p(r(t'a')) p(r(t'b'))))"},
      {toc,
       R"(sdt(sdtContent(p(r(fldChar[begin]) r(instrText' TOC \o "1-9" \z \u ') r(fldChar[separate]) r(t'a')) )"
       "p(r(fldChar[end]))))"},
  };
  for (const auto& [body, written] : cases) {
    const Exported exported = RoundTrip(Body(body + TextParagraph("c") + "<w:sectPr/>"));
    EXPECT_EQ(Content(exported.Body()), written + " p(r(t'c')) p") << body;
  }
}

TEST(Sections, BlocksWithoutRangesHaveNoSectionPropertiesButCannotFollowOthers) {
  HostDocument document(u"a\n");
  document.AddBlock(u"b");
  EXPECT_THAT(FindAll(Export(document).Body(), "sectPr"), IsEmpty());

  // Once the first block has a section range, the second must have one too. Giving it section 2
  // does not help, since the document holds only one section.
  document.sections.emplace_back();
  document.Block().sections = {{1, 1, 3}};
  EXPECT_EQ(ExportResult(document), QV_CORRUPT);
  document.Block(1).sections = {{2, 1, 2}};
  EXPECT_EQ(ExportResult(document), QV_CORRUPT);
}

TEST(Headers, ARepeatedHeaderIsInheritedAndAMissingOneIsWrittenEmpty) {
  HostDocument document = Sections(5);
  // Section 2 repeats its predecessor and needs no reference. Section 3 has no header and must
  // write an empty one, or it would inherit the text; section 4 then inherits that empty one.
  // Section 5 links to section 1, counted from 1, and has to write the text again because its
  // neighbour is empty.
  document.sections[0].blocks[HeaderSlot::kHeader] = MakeBlock(u"head");
  document.sections[1].slots[HeaderSlot::kHeader].sameAsPrevious = true;
  document.sections[4].slots[HeaderSlot::kHeader].link = 1;
  const Exported exported = Export(document);
  EXPECT_THAT(Headers(exported), ElementsAre("p(r(t'head'))", "-", "p", "-", "p(r(t'head'))"));
  EXPECT_EQ(FindAll(exported.Body(), "headerReference").size(), 3u);
}

TEST(Headers, ASectionThatComesTwiceKeepsItsHeader) {
  HostDocument document = Sections(3);
  document.sections[0].blocks[HeaderSlot::kHeader] = MakeBlock(u"head");
  // The second range now refers to the first section again. The header in force is already the
  // right one, so nothing is written until the third range ends it.
  document.Block().sections[1].section = 1;
  EXPECT_THAT(Headers(Export(document)), ElementsAre("p(r(t'head'))", "-", "p"));
}

TEST(Headers, LinksInACircleLeadNowhere) {
  HostDocument document = Sections(3);
  // The first section only leads into the circle between the second and third. Following the links
  // must stop, and as no header is ever found, no empty part is needed either.
  document.sections[0].slots[HeaderSlot::kHeader].link = 2;
  document.sections[1].slots[HeaderSlot::kHeader].link = 3;
  document.sections[2].slots[HeaderSlot::kHeader].link = 2;
  EXPECT_THAT(Headers(Export(document)), ElementsAre("-", "-", "-"));
}

TEST(Headers, TheOrdinaryHeaderStandsInOnEvenAndFirstPages) {
  HostDocument document = Sections(2);
  document.sections[0].blocks[HeaderSlot::kHeader] = MakeBlock(u"head");
  // These footers switch on even and first pages, where Word no longer shows the ordinary header,
  // so it has to be written again for both. The even setting holds for the whole document, which
  // is why section 2 needs an empty even header. First pages are switched on per section, so there
  // it needs none.
  document.sections[0].blocks[HeaderSlot::kEvenFooter] = MakeBlock(u"even");
  document.sections[0].blocks[HeaderSlot::kFirstFooter] = MakeBlock(u"first");
  const Exported exported = Export(document);
  EXPECT_THAT(Headers(exported, "_even"), ElementsAre("p(r(t'head'))", "p"));
  EXPECT_THAT(Headers(exported, "_first"), ElementsAre("p(r(t'head'))", "-"));
  EXPECT_EQ(Content(exported.Root("word/footer0001_even.xml")), "p(r(t'even'))");
  EXPECT_EQ(FindAll(exported.Root("word/settings.xml"), "evenAndOddHeaders").size(), 1u);
}

// An empty part only keeps a section from inheriting, and the first section has nothing to inherit.
TEST(Headers, TheFirstSectionLeavesOutTheEmptyOnes) {
  HostDocument document = Sections(2);
  for (HostSection& section : document.sections) {
    section.blocks[HeaderSlot::kHeader] = MakeBlock(u"head");
    section.blocks[HeaderSlot::kFirstHeader] = MakeBlock(u"");
  }
  document.sections[1].blocks[HeaderSlot::kFirstHeader] = MakeBlock(u"first");
  const Exported exported = Export(document);
  EXPECT_THAT(Headers(exported, "_first"), ElementsAre("-", "p(r(t'first'))"));
  // The first section keeps titlePg even without a part; otherwise its first page would show the
  // ordinary header.
  EXPECT_EQ(FindAll(exported.Body(), "titlePg").size(), 2u);
}

TEST(Headers, ThePageNumberFieldGivesTheStartOfTheSectionThatRestarts) {
  HostDocument document = Sections(3);
  document.sections[1].flags.Set(HostSectionFlag::kRestartsNumbering);
  const auto footer = MakeBlock(u"#");
  footer->AddField(u"#", HostFieldKind::kPageNumber, {},
                   PageFieldValue{HostNumberingKind::kDecimal, 7}.Pack());
  // The field stands in the third section, but the second is the one that restarts. Its start is
  // taken from the later footer's value of 7, and the third section gets no start of its own.
  document.sections[2].blocks[HeaderSlot::kFooter] = footer;
  const Exported exported = Export(document);
  EXPECT_THAT(Values(exported.Body(), "pgNumType", "start"), ElementsAre("7"));
  EXPECT_EQ(Find(exported.Body(), "pgNumType").Parent(), Find(exported.Body(), "sectPr", 1));
}

}  // namespace
}  // namespace nq::test

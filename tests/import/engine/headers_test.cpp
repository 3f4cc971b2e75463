/*
 * Imports small packages whose sections refer to headers and footers, and checks what each section
 * holds afterwards: a story of its own, a link to an earlier section, or nothing. Sections builds
 * such a package, and Shown imports it and reduces one slot to a string for each section, so that
 * an expected list reads in section order. Tests of formats, records and lengths look into the
 * imported block itself. A part should be stored once and shared, except where page numbering or a
 * title page calls for another copy.
 */
#include <gmock/gmock.h>

#include <initializer_list>

#include "core/text.h"
#include "support/import.h"

namespace nq::test {
namespace {

using testing::ElementsAre;

const std::string kTitlePage = "<w:titlePg/>";

std::string Reference(const std::string& id, const std::string& type = "default") {
  return "<w:headerReference r:id='" + id + "' w:type='" + type + "'/>";
}

std::string TitleHeader(const std::string& id) { return Reference(id, "first") + kTitlePage; }

/// One section for each list of properties, with the headers "A" and "B" to refer to.
Docx Sections(std::initializer_list<std::string> sections) {
  std::string body;
  // The properties stand in the paragraph "x", which thereby ends its section, so a list of three
  // gives three sections and Shown returns three strings.
  for (const std::string& section : sections)
    body += TextParagraph("x", "<w:sectPr>" + section + "</w:sectPr>");
  return Body(body).Header("A", TextParagraph("A")).Header("B", TextParagraph("B"));
}

/// For each section: the slot's own text in brackets, "same", the number that it links to, or "-".
std::vector<std::string> Shown(const Docx& package, HeaderSlot slot = HeaderSlot::kHeader) {
  const Imported imported = Import(package);
  std::vector<std::string> shown;
  for (const HostSectionEntry& section : imported.sections) {
    // A stored story comes first, even a blank one, which shows as "[]" and so differs from "-", a
    // section with nothing. Only the first block of the story is read.
    if (!section.stories[slot].empty()) {
      shown.push_back("[" + ToUtf8(ImportedBlock(*section.stories[slot].Front()).Text()) + "]");
    } else if (section.slots[slot].link != 0) {
      // Links count sections from 1, as 0 means that there is none.
      shown.push_back(std::to_string(section.slots[slot].link));
    } else {
      // The first section has nothing before it, so it shows "-" even if the flag is set.
      shown.push_back(section.slots[slot].sameAsPrevious && !shown.empty() ? "same" : "-");
    }
  }
  return shown;
}

TEST(Headers, APartIsStoredOnce) {
  const std::string a = Reference("A");
  EXPECT_THAT(Shown(Sections({a, a, a})), ElementsAre("[A]", "same", "same"));
  // With B in between, the third section cannot follow the one before it and links back to section
  // 1, which holds A.
  EXPECT_THAT(Shown(Sections({a, Reference("B"), a, a})), ElementsAre("[A]", "[B]", "1", "1"));
  // Two relationship ids that lead to one part count as the same header: the part is compared, not
  // the id.
  EXPECT_THAT(Shown(Sections({a, Reference("alias")}).Relationship("alias", "header", "/word/A.xml")),
              ElementsAre("[A]", "same"));
}

TEST(Headers, ASectionWithoutOneInherits) {
  // The last section names A again and links to section 2, where A is stored, not to section 3,
  // which inherits it.
  EXPECT_THAT(Shown(Sections({"", Reference("A"), "", Reference("A")})),
              ElementsAre("-", "[A]", "same", "2"));
}

TEST(Headers, ReferencesThatLeadToNoHeaderAreIgnored) {
  // In order: an id without a relationship, the id of a footer, a part that is gone, and twice a
  // header relationship whose target is the footer's part. The last section adds a reference to B
  // without a type, which must not displace A.
  Docx package = Sections({Reference("nothing"), Reference("F"), Reference("gone"), Reference("wrong"),
                           Reference("wrong"), Reference("A") + "<w:headerReference r:id='B'/>"});
  package.Footer("F", TextParagraph("F")).Header("gone", "").Without("word/gone.xml");
  package.Relationship("wrong", "header", "F.xml");
  EXPECT_THAT(Shown(package), ElementsAre("-", "-", "-", "-", "-", "[A]"));
}

TEST(Headers, EvenPagesCountOnlyWhenTheSettingsSaySo) {
  Docx package = Sections({Reference("A", "even"), ""});
  EXPECT_THAT(Shown(package, HeaderSlot::kEvenHeader), ElementsAre("-", "-"));
  package.Settings("<w:evenAndOddHeaders/>");
  EXPECT_THAT(Shown(package, HeaderSlot::kEvenHeader), ElementsAre("[A]", "same"));
  // Once even pages count, the default slot without a reference holds a blank header, and the
  // second section takes that over.
  EXPECT_THAT(Shown(package), ElementsAre("[]", "same"));
}

TEST(Headers, ATitlePageWithoutItsOwnIsBlank) {
  const Imported imported = Import(Sections({Reference("A") + kTitlePage}));
  EXPECT_EQ(imported.Header(HeaderSlot::kFirstHeader).bytes.size(), 246u);
  // The section has a default header but no footer, and only the first-page header gets a blank
  // block.
  EXPECT_TRUE(imported.sections[0].stories[HeaderSlot::kFirstFooter].empty());
}

TEST(Headers, ATitlePageInheritsWhatTheLastOneShowed) {
  const auto shown = [](std::initializer_list<std::string> sections) {
    return Shown(Sections(sections), HeaderSlot::kFirstHeader);
  };
  // The third section has no title page and shows nothing, so the fourth cannot be "same" and
  // links to section 1.
  EXPECT_THAT(shown({TitleHeader("A"), kTitlePage, "", kTitlePage}), ElementsAre("[A]", "same", "-", "1"));
  EXPECT_THAT(shown({TitleHeader("A"), TitleHeader("B"), TitleHeader("A"), kTitlePage}),
              ElementsAre("[A]", "[B]", "1", "1"));
  // A first-page header that was named without a title page is still inherited: it is stored in
  // the third section, the first to show it.
  EXPECT_THAT(shown({Reference("A", "first"), "", kTitlePage}), ElementsAre("-", "-", "[A]"));
  // A blank first header is made anew for the third section instead of linked to section 1.
  EXPECT_THAT(shown({Reference("A") + kTitlePage, "", kTitlePage}), ElementsAre("[]", "-", "[]"));
}

TEST(Headers, ASectionThatNumbersItsPagesInAWayOfItsOwnReadsThePartAgain) {
  const std::string footer = "<w:footerReference r:id='F' w:type='default'/>";
  const auto numbered = [](std::initializer_list<std::string> sections) {
    return Sections(sections).Footer("F", "<w:p><w:fldSimple w:instr=' PAGE '/></w:p>");
  };
  const std::string roman = "<w:pgNumType w:fmt='lowerRoman'/>";
  const std::string restart = "<w:pgNumType w:start='1'/>";
  // The second section inherits the footer but not the roman numbers, so it gets its own copy. A
  // start of 1 changes nothing, hence "same"; the last two link to the decimal copy in 2 and the
  // roman one in 1.
  EXPECT_THAT(Shown(numbered({footer + roman, "", restart, footer, footer + roman}), HeaderSlot::kFooter),
              ElementsAre("[]", "[]", "same", "2", "1"));

  const Docx restarting = numbered({footer, "<w:pgNumType w:start='5'/>", footer});
  // The third section gives no start and shares the copy of section 2, not that of section 1.
  EXPECT_THAT(Shown(restarting, HeaderSlot::kFooter), ElementsAre("[]", "[]", "2"));
  const Imported imported = Import(restarting);
  // The low 16 bits of the field's record hold the number that the pages start with, which is 1
  // where the section gives none.
  const auto startOf = [&](size_t section) {
    return imported.Header(HeaderSlot::kFooter, section).records.at(0).value & 0xFFFF;
  };
  EXPECT_EQ(startOf(0), 1u);
  EXPECT_EQ(startOf(1), 5u);
}

TEST(Headers, APartIsReadAgainOnlySoOften) {
  std::string body;
  for (int start = 1; start <= 10; ++start) {
    body +=
        TextParagraph("x", "<w:sectPr><w:headerReference r:id='A' w:type='default'/><w:pgNumType w:start='" +
                               std::to_string(start) + "'/></w:sectPr>");
  }
  // Each start differs, so the part is read for eight sections although it shows no page number.
  // Sections 9 and 10 then link to section 8, the latest copy.
  EXPECT_THAT(Shown(Body(body).Header("A", TextParagraph("A"))),
              ElementsAre("[A]", "[A]", "[A]", "[A]", "[A]", "[A]", "[A]", "[A]", "8", "8"));
}

TEST(Headers, TheLastParagraphOfAFooterEndsWithTheNul) {
  const Imported imported = Import(Sections({"<w:footerReference r:id='F' w:type='default'/>"})
                                       .Footer("F", TextParagraph("a") + TextParagraph("b")));
  // There is no mark after "b", since the final NUL ends that paragraph; the text of a body has
  // one there.
  EXPECT_EQ(imported.Header(HeaderSlot::kFooter).Text(), u"a\nb");
}

TEST(Headers, OneWithoutAParagraphShowsAnEmptyOne) {
  const auto format = [](const std::string& content) {
    const ImportedBlock header =
        Import(Sections({Reference("E")})
                   .Header("E", content)
                   .Styles("<w:style w:type='paragraph' w:default='1' w:styleId='N'><w:pPr>"
                           "<w:spacing w:after='200'/><w:tabs><w:tab w:val='right' w:pos='3000'/>"
                           "</w:tabs></w:pPr></w:style>"))
            .Header();
    return header.FormatOf(header.paragraphs.at(0));
  };
  const HostParaFormatEx empty = format("<w:p/>");
  // The 200 shows that the default style reached the paragraph, so the comparison below is not
  // between two bare formats.
  EXPECT_EQ(empty.spaceAfter, 200);
  EXPECT_EQ(format(""), empty);
}

TEST(Headers, OneThatIsTooLongForABlockIsCutAtAParagraphEnd) {
  // The second mark would be character 65535, which leaves no position for the final NUL.
  const std::string content =
      TextParagraph(std::string(65533, 'x')) + TextParagraph("") + TextParagraph("lost");
  // The 65533 characters and the end of their paragraph make 65534; the empty paragraph and "lost"
  // are dropped.
  EXPECT_EQ(Import(Sections({Reference("L")}).Header("L", content)).Header().Length(), 65534u);
}

TEST(Headers, AMalformedOneFailsTheImport) {
  // Unlike a missing part, which is ignored, one that cannot be parsed stops the whole import.
  EXPECT_EQ(ImportResult(Sections({Reference("A")}).Entry("word/A.xml", "<w:hdr")), QV_CORRUPT);
}

}  // namespace
}  // namespace nq::test

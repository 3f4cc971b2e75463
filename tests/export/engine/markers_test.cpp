/*
 * Checks how markers that the host keeps as positions beside the text become paired elements or
 * field characters inside the exported paragraphs. Helpers add the records to a document or a
 * block, and the tests compare the compact outline of the body after an export or a round trip.
 * Named ranges belong to the whole document, while bookmark points, permissions and table of
 * contents records belong to one block, and each refers to a name in the string table of its own
 * owner.
 */
#include <gmock/gmock.h>

#include "hostdoc/fields/field_payloads.h"
#include "support/export.h"

namespace nq::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The name goes into the document's string table, not the block's, because the range itself is
// stored with the document. An index from the other table would name a different string.
void AddBookmarkRange(HostDocument& document, std::u16string_view name, uint32_t start, uint32_t end) {
  document.data.ranges.push_back({start, end, HostRangeKind::kNamed, document.data.strings.Add(name)});
}

void AddBookmarkPoint(TestBlock& block, std::u16string_view name, uint32_t position) {
  block.bookmarks.push_back({position, {}, block.strings.Add(name)});
}

HostFieldRecord& AddToc(TestBlock& block, std::u16string_view part) {
  HostFieldRecord& toc = block.fieldRecords.emplace_back(block.RangeOver<HostFieldRecord>(part));
  toc.id = 1;
  toc.flags = {HostTocFlag::kHyperlinks, HostTocFlag::kPageNumbers, HostTocFlag::kPageNumbersAtTab};
  return toc;
}

// Ties an entry to its heading by name alone: the link field holds the target as its text and the
// flagged bookmark near the heading has the same string as its name. Both must agree for the
// export to connect them.
void AddTocEntry(TestBlock& block, std::u16string_view entry, uint16_t style, std::u16string_view target,
                 std::u16string_view heading) {
  block.ParagraphOf(entry).style = style;
  block.AddField(entry, HostFieldKind::kInternalLink, WriteFieldText(target));
  block.bookmarks.push_back(
      {block.PositionOf(heading) - 1, HostBookmarkFlag::kTocTarget, block.strings.Add(target)});
}

TEST(Bookmarks, RangesNestAndEndsComeBeforePointsAndStarts) {
  HostDocument document(u"abcd");
  // The ranges are added out of order on purpose. At position 2 the export must first close Inner
  // and Outer, then write the point, then open the longest range first, so that Long encloses
  // Short and Short encloses Empty.
  AddBookmarkRange(document, u"Inner", 1, 2);
  AddBookmarkRange(document, u"Outer", 0, 2);
  AddBookmarkRange(document, u"Empty", 2, 2);
  AddBookmarkRange(document, u"Short", 2, 3);
  AddBookmarkRange(document, u"Long", 2, 4);
  AddBookmarkPoint(document.Block(), u"Point", 2);
  const Exported exported = Export(document);
  EXPECT_EQ(Content(exported.Body()),
            "bookmarkStart[Outer] p(r(t'a') bookmarkStart[Inner] r(t'b') bookmarkEnd bookmarkEnd "
            "bookmarkStart[Point] bookmarkEnd bookmarkStart[Long] bookmarkStart[Short] bookmarkStart[Empty] "
            "bookmarkEnd r(t'c') bookmarkEnd r(t'd') bookmarkEnd)");
  // Ids follow the order of adding, ranges before points, so the ends read Inner 1, Outer 2, Point
  // 6, Empty 3, Short 4 and Long 5.
  EXPECT_THAT(Values(exported.Body(), "bookmarkEnd", "id"), ElementsAre("1", "2", "6", "3", "4", "5"));
}

TEST(Bookmarks, NamesAreMadeUniqueButARangeIsNotRepeatedAsAPoint) {
  HostDocument document(u"abcd");
  // The first point repeats the name and start of the range and is dropped. The one at 3 is a real
  // duplicate and gets a prefix with a number. The last is renamed without being a duplicate,
  // because Word uses _GoBack for itself, and it takes the next number.
  AddBookmarkRange(document, u"Intro", 1, 2);
  AddBookmarkPoint(document.Block(), u"Intro", 1);
  AddBookmarkPoint(document.Block(), u"Intro", 3);
  AddBookmarkPoint(document.Block(), u"_GoBack", 4);
  EXPECT_THAT(Values(Export(document).Body(), "bookmarkStart", "name"),
              ElementsAre("Intro", "qvbm_1_Intro", "qvbm_2__GoBack"));
}

TEST(Bookmarks, ARoundTripKeepsTheExtentOnlyWhenTheHostWantsIt) {
  const Docx package = Body("<w:p>" + TextRun("a ") + R"(<w:bookmarkStart w:id="0" w:name="M"/>)" +
                            TextRun("word") + R"(<w:bookmarkEnd w:id="0"/>)" + TextRun(".") + "</w:p>");
  EXPECT_EQ(Content(RoundTrip(package).Body()),
            "p(r(t'a ') bookmarkStart[M] r(t'word') bookmarkEnd r(t'.')) p");
  // With 0 as the second argument the bookmark shrinks to a point at its old start, and the text
  // after it is no longer split into two runs.
  EXPECT_EQ(Content(RoundTrip(package, 0).Body()), "p(r(t'a ') bookmarkStart[M] bookmarkEnd r(t'word.')) p");
}

TEST(EditableRanges, PiecesInNeighbouringBlocksAreOneRange) {
  HostDocument document(u"ab\n");
  // Positions start again in each block. This piece runs to the end of its block and the next one
  // starts at 0 with the same name, so they join; the piece without a name stands for everyone.
  document.Block().permissions.push_back(
      {1, 3, HostRangeKind::kPermission, document.Block().strings.Add(u"Ann")});
  TestBlock& next = document.AddBlock(u"cde");
  next.permissions = {{0, 1, HostRangeKind::kPermission, next.strings.Add(u"Ann")},
                      {2, 3, HostRangeKind::kPermission}};
  const Exported exported = Export(document);
  EXPECT_EQ(
      Content(exported.Body()),
      "p(r(t'a') permStart[Ann] r(t'b')) p(r(t'c') permEnd r(t'd') permStart[everyone] r(t'e') permEnd)");
  EXPECT_THAT(Values(exported.Root("word/settings.xml"), "documentProtection", "enforcement"),
              ElementsAre("0"));
}

TEST(Toc, SwitchesFollowTheHostsRecord) {
  const struct {
    uint8_t firstLevel;
    uint8_t lastLevel;
    Flags<HostTocFlag> flags;
    std::vector<std::string> instructions;
  } cases[] = {
      {2, 12, {}, {R"( TOC \o "2-9" \n \u )"}},
      {1, 3, {HostTocFlag::kHyperlinks, HostTocFlag::kPageNumbers}, {R"( TOC \o "1-3" \h \p " " \z \u )"}},
      {5, 3, {}, {}},
  };
  for (const auto& expected : cases) {
    HostDocument document(u"entry\nrest");
    HostFieldRecord& toc = AddToc(document.Block(), u"entry");
    toc.firstLevel = expected.firstLevel;
    toc.lastLevel = expected.lastLevel;
    toc.flags = expected.flags;
    EXPECT_EQ(Texts(Export(document).Body(), "instrText"), expected.instructions);
  }
}

TEST(Toc, EntriesLinkToTheirHeadingsAndEveryFieldEnds) {
  HostDocument document(u"Contents\nOne\t12\nTwo\nFirst\nSecond");
  document.AddStyle(u"[Normal]");
  TestBlock& block = document.Block();
  block.ParagraphOf(u"Contents").style = document.AddStyle(u"TOC_Title");
  const uint16_t level = document.AddStyle(u"TOC_Level1");
  AddTocEntry(block, u"One\t12", level, u"TOC_1", u"First");
  AddTocEntry(block, u"Two", level, u"TOC_2", u"Second");
  // The range takes in the title and the break after Two. The title still stays in front of the
  // field, though inside the wrapper, and the field's end lands in the paragraph of First, which
  // the wrapper therefore has to include.
  AddToc(block, u"Contents\nOne\t12\nTwo\n").name = block.strings.Add(u"Contents");

  const Exported exported = Export(document);
  const auto begin = [](const std::string& instruction) {
    return "r(fldChar[begin]) r(instrText' " + instruction + " ') r(fldChar[separate]) ";
  };
  const std::string end = "r(fldChar[end])";
  // The first entry has a number after its tab, so PAGEREF is nested in the link and shows 12. The
  // second has none, so an empty PAGEREF follows the closed link.
  EXPECT_EQ(Content(Find(exported.Body(), "sdt/sdtContent")),
            "p(r(t'Contents')) p(" + begin(R"(TOC \o "1-9" \h \z \u)") + begin(R"(HYPERLINK \l "_Toc1")") +
                "r(t'One\t') " + begin(R"(PAGEREF _Toc1 \h)") + "r(t'12') " + end + " " + end + ") p(" +
                begin(R"(HYPERLINK \l "_Toc2")") + "r(t'Two') " + end + " " + begin(R"(PAGEREF _Toc2 \h)") +
                end + ") p(" + end + " r(t'First'))");
  EXPECT_THAT(Values(exported.Body(), "bookmarkStart", "name"), ElementsAre("_Toc1", "_Toc2"));
}

TEST(Toc, TargetsAreOnlyWrittenWhereThereIsATable) {
  HostDocument document(u"entry\nheading");
  // The link and the flagged bookmark are both there, but no table of contents record is added.
  AddTocEntry(document.Block(), u"entry", 0, u"TOC_1", u"heading");
  EXPECT_THAT(FindAll(Export(document).Body(), "bookmarkStart"), IsEmpty());
}

TEST(Toc, TheWrapperIsLeftOutWhereItCannotEnclose) {
  const auto countWrappers = [](std::u16string_view part) {
    HostDocument document(u"a\nb\nc\nd\ne");
    document.Block().AddTable(2, {u"b\n", u"c\n"});
    AddToc(document.Block(), part);
    const Exported exported = Export(document);
    EXPECT_THAT(Values(exported.Body(), "p/r/fldChar", "fldCharType"),
                ElementsAre("begin", "separate", "end"));
    EXPECT_THAT(Texts(exported.Body(), "t"), ElementsAre("a", "b", "c", "d", "e"));
    return FindAll(exported.Body(), "sdt").size();
  };
  // The table holds b and c. Only the first part starts before it and ends after it; the other two
  // end or start inside a cell, where a wrapper would cut the table in half. The field characters
  // must survive in all three.
  EXPECT_EQ(countWrappers(u"a\nb\nc\nd"), 1u);
  EXPECT_EQ(countWrappers(u"a\nb"), 0u);
  EXPECT_EQ(countWrappers(u"c\nd"), 0u);
}

TEST(Toc, FieldCharactersLeftAtTheEndGoIntoTheLastParagraph) {
  HostDocument document(u"ab");
  // The range starts in the middle of the only paragraph, so its field characters are not set
  // around b but follow the whole text, still in their proper order.
  AddToc(document.Block(), u"b");
  EXPECT_EQ(Content(Export(document).Body()),
            R"(p(r(t'ab') r(fldChar[begin]) r(instrText' TOC \o "1-9" \h \z \u ') r(fldChar[separate]) )"
            "r(fldChar[end]))");
}

}  // namespace
}  // namespace nq::test

/*
 * Imports bookmarks and permission ranges and checks which of them the host receives, with what
 * name, extent and position. Where they also have to survive saving, Export or RoundTrip writes
 * the document again and the names are read from its body. A bookmark is kept as a point in its
 * block and, if the option asks for it, also as a range in docData. Several tests build tens of
 * thousands of bookmarks to pass the 16-bit counts of blocks and of named ranges.
 */
#include <gmock/gmock.h>

#include "support/export.h"
#include "support/import.h"

namespace nq::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Start and end are matched by the id alone, so tests reuse an id or give an unusable one to see
// the bookmark dropped.
std::string Bookmark(const std::string& id, const std::string& name, const std::string& text = "x") {
  return "<w:bookmarkStart w:id='" + id + "' w:name='" + name + "'/>" + TextRun(text) +
         "<w:bookmarkEnd w:id='" + id + "'/>";
}

std::vector<std::u16string> BookmarkNames(const std::string& content) {
  const Imported imported = Import(Body("<w:p>" + content + "</w:p>"));
  const ImportedBlock story = imported.MainStory();
  std::vector<std::u16string> names;
  for (const HostBookmarkRecord& bookmark : story.bookmarks)
    names.emplace_back(story.strings.Get(bookmark.name));
  return names;
}

TEST(Bookmarks, ThoseTheHostCannotUseAreDropped) {
  // The first one wins twice: the second repeats its name and the third its id.
  EXPECT_THAT(BookmarkNames(Bookmark("1", "a") + Bookmark("2", "a") + Bookmark("1", "b")), ElementsAre(u"a"));
  // In order: two of Word's own names that nothing refers to, an id that is no number, and an
  // empty name.
  EXPECT_THAT(BookmarkNames(Bookmark("1", "_GoBack") + Bookmark("2", "_Toc1") + Bookmark("x", "a") +
                            Bookmark("3", "")),
              IsEmpty());
}

TEST(Bookmarks, WordsOwnTargetsStayWhereAFieldOrALinkRefersToThem) {
  // The name _Ref1 is split over two instruction runs and can be recognized only after they are
  // joined. The PAGEREF spells its target _ref2, so names have to match without regard to case.
  const std::string references =
      "<w:r><w:fldChar w:fldCharType='begin'/></w:r><w:r><w:instrText> REF _Ref</w:instrText></w:r>"
      "<w:r><w:instrText>1 \\h </w:instrText></w:r><w:r><w:fldChar w:fldCharType='separate'/></w:r>" +
      TextRun("one") + "<w:r><w:fldChar w:fldCharType='end'/></w:r>" +
      "<w:fldSimple w:instr=' PAGEREF _ref2 '>" + TextRun("1") + "</w:fldSimple>" +
      "<w:hyperlink w:anchor='_Hlt3'>" + TextRun("three") + "</w:hyperlink>";
  const Docx package =
      Body("<w:p>" + Bookmark("1", "_Ref1") + Bookmark("2", "_Ref2") + Bookmark("3", "_Hlt3") +
           Bookmark("4", "_Ref4") + Bookmark("5", "_GoBack") + "</w:p><w:p>" + references + "</w:p>");
  const Exported exported = RoundTrip(package);
  // _Ref4 and _GoBack are missing because no field or link names them.
  EXPECT_THAT(Values(exported.Body(), "bookmarkStart", "name"), ElementsAre("_Ref1", "_Ref2", "_Hlt3"));
  // The split instruction comes back in one piece, and the link as a HYPERLINK field with its
  // anchor.
  EXPECT_THAT(Texts(exported.Body(), "instrText"),
              ElementsAre(R"( REF _Ref1 \h )", R"( HYPERLINK \l "_Hlt3" )"));
}

// The body is read before its headers, so what they refer to must be known before.
TEST(Bookmarks, WordsOwnTargetsStayWhereAHeaderRefersToThem) {
  const std::string reference =
      "<w:p><w:fldSimple w:instr=' REF _Ref7 '>" + TextRun("7") + "</w:fldSimple></w:p>";
  Docx package = Body("<w:p>" + Bookmark("1", "_Ref7") + Bookmark("2", "_Ref8") +
                      "</w:p><w:sectPr><w:headerReference w:type='default' r:id='H'/></w:sectPr>");
  package.Header("H", reference);
  // _Ref8 is the counterexample: no header names it, so it goes.
  EXPECT_THAT(Values(RoundTrip(package).Body(), "bookmarkStart", "name"), ElementsAre("_Ref7"));
}

TEST(Bookmarks, TheyKeepTheirExtentOnlyWhenTheHostAsks) {
  const Docx package = Body("<w:p>" + TextRun("a ") + Bookmark("1", "name", "word") + "</w:p>");
  // Import without an option argument gives ranges too, as the tests below rely on.
  const Imported ranged = Import(package, QV_OPTION_BOOKMARK_RANGES);
  ASSERT_EQ(ranged.docData->ranges.size(), 1u);
  EXPECT_EQ(ranged.MainStory().TextIn(ranged.docData->ranges[0]), u"word");

  const Imported point = Import(package, 0);
  EXPECT_THAT(point.docData->ranges, IsEmpty());
  // Points count from 0, so after "a " the bookmark is at 2. Only its start is left; the extent of
  // "word" is lost.
  EXPECT_EQ(point.MainStory().bookmarks.at(0).position, 2u);
}

TEST(Bookmarks, OneThatEndsAfterTheLastParagraphStaysWithinTheText) {
  const Imported imported = Import(Body("<w:bookmarkStart w:id='1' w:name='all'/>" + TextParagraph("a") +
                                        "<w:p/><w:bookmarkEnd w:id='1'/>"));
  // The empty paragraph is the final NUL, so the range ends before it and covers just "a" and its
  // mark.
  EXPECT_EQ(imported.MainStory().TextIn(imported.docData->ranges.at(0)), u"a\n");
}

// The host counts the named ranges of a story in 16 bits.
TEST(Bookmarks, BeyondTheNamedRangesTheHostCanCountTheyStayPoints) {
  constexpr size_t kCount = 66000;
  std::string paragraphs;
  for (size_t i = 0; i < kCount; ++i) {
    // A new paragraph every 1000 bookmarks lets the blocks end between paragraphs: the text has
    // 132,000 characters, more than one block can hold.
    if (i % 1000 == 0) paragraphs += i == 0 ? "<w:p>" : "</w:p><w:p>";
    paragraphs += Bookmark(std::to_string(i), "w" + std::to_string(i), "x ");
  }
  const Imported imported = Import(Body(paragraphs + "</w:p>"));
  // The 465 bookmarks above the limit get no range but must not vanish, so the points of all
  // blocks are added up below and the names are counted again after the export.
  ASSERT_EQ(imported.docData->ranges.size(), 65535u);
  EXPECT_EQ(imported.MainStory().TextIn(imported.docData->ranges[0]), u"x ");
  size_t positions = 0;
  for (const HostBlockView& block : imported.blocks) positions += block.bookmarks.size();
  EXPECT_EQ(positions, kCount);
  EXPECT_EQ(Values(Export(imported).Body(), "bookmarkStart", "name").size(), kCount);
}

// A block counts its bookmarks in 16 bits too, so one ends where a paragraph lets it.
TEST(Bookmarks, MoreThanABlockCanCountGoOnInTheNextBlock) {
  constexpr size_t kCount = 66000;
  std::string paragraphs;
  for (size_t i = 0; i < kCount; ++i) {
    if (i % 1000 == 0) paragraphs += i == 0 ? "<w:p>" + TextRun("x") : "</w:p><w:p>" + TextRun("x");
    paragraphs += "<w:bookmarkStart w:id='" + std::to_string(i) + "' w:name='p" + std::to_string(i) +
                  "'/><w:bookmarkEnd w:id='" + std::to_string(i) + "'/>";
  }
  const Imported imported = Import(Body(paragraphs + "</w:p>"));
  ASSERT_EQ(imported.blocks.Count(), 2u);
  // Each paragraph has 1000 bookmarks, so 65 of them fit. The 66th would bring the count to
  // 66,000, above 65,535, and moves to the second block as a whole.
  EXPECT_EQ(imported.blocks.At(0)->bookmarks.size(), 65000u);
  std::u16string text;
  // The extra block must not show in the text, which is still 66 paragraphs of one character.
  for (int i = 0; i < 66; ++i) text += u"x\n";
  EXPECT_EQ(imported.Text(), text);
  EXPECT_EQ(Values(Export(imported).Body(), "bookmarkStart", "name").size(), kCount);
}

// Where no paragraph ends between them, those that a block cannot count are left out.
TEST(Bookmarks, BeyondWhatABlockCanCountAtOnePositionTheRestAreLeftOut) {
  constexpr size_t kCount = 70000;
  std::string points;
  for (size_t i = 0; i < kCount; ++i) {
    points += "<w:bookmarkStart w:id='" + std::to_string(i) + "' w:name='p" + std::to_string(i) +
              "'/><w:bookmarkEnd w:id='" + std::to_string(i) + "'/>";
  }
  const Imported imported = Import(Body("<w:p>" + TextRun("a") + points + TextRun("b") + "</w:p>"));
  ASSERT_EQ(imported.blocks.Count(), 1u);
  EXPECT_EQ(imported.Text(), u"ab\n");
  const ImportedBlock story = imported.MainStory();
  // Names start at p0, so the last one kept is p65534 and 4465 are dropped. The text around them
  // stays whole, and the export returns just those that were kept.
  ASSERT_EQ(story.bookmarks.size(), 65535u);
  EXPECT_EQ(story.strings.Get(story.bookmarks.back().name), u"p65534");
  EXPECT_EQ(Values(Export(imported).Body(), "bookmarkStart", "name").size(), 65535u);
}

// A paragraph longer than a block is cut every 64,000 characters, and each block but the last gets a mark.
TEST(Bookmarks, OneAtACutInsideAParagraphComesBackOnce) {
  const auto bookmark = [](const std::string& id, const std::string& name, const std::string& text) {
    return "<w:bookmarkStart w:id='" + id + "' w:name='" + name + "'/>" + TextRun(text) +
           "<w:bookmarkEnd w:id='" + id + "'/>";
  };
  // The first cut falls after the 64,000 characters, where "point" lies and "mark" starts. With
  // "y" the next 63,999 make another 64,000, so "z" opens the third block.
  const Imported imported = Import(Body(
      "<w:p>" + TextRun(std::string(64000, 'x')) + bookmark("1", "point", "") + bookmark("2", "mark", "y") +
      TextRun(std::string(63999, 'x')) + bookmark("3", "late", "z") + "</w:p>"));
  ASSERT_EQ(imported.blocks.Count(), 3u);
  // The empty "point" has no range, so "late" is the second one. Its positions count through the
  // whole text and not from the start of its block.
  const HostRangeRecord& late = imported.docData->ranges.at(1);
  EXPECT_EQ(imported.Text().substr(late.start, late.end - late.start), u"z");
  // The second pass imports what the first one wrote, so a bookmark that was doubled or lost at a
  // cut would show in either list.
  for (const Exported& exported : {Export(imported), RoundTrip(Export(imported))}) {
    EXPECT_THAT(Values(exported.Body(), "bookmarkStart", "name"), ElementsAre("point", "mark", "late"));
  }
}

TEST(Permissions, OnlyThoseTheHostCanExpressAreImported) {
  const auto editors = [](const std::string& attributes) {
    // The end always has id 5, so a start with another id or none finds no partner.
    const Imported imported =
        Import(Body("<w:p><w:permStart " + attributes + "/>" + TextRun("x") + "<w:permEnd w:id='5'/></w:p>"));
    const ImportedBlock story = imported.MainStory();
    std::vector<std::u16string> names;
    for (const HostRangeRecord& range : story.permissions) names.emplace_back(story.strings.Get(range.name));
    return names;
  };
  EXPECT_THAT(editors("w:id='5' w:ed='ann'"), ElementsAre(u"ann"));
  EXPECT_THAT(editors("w:id='5' w:edGrp='everyone'"), ElementsAre(u""));
  // A group other than "everyone", a range limited to table columns and a start without an id each
  // give no permission at all, rather than one that is wider than the document allows.
  EXPECT_THAT(editors("w:id='5' w:edGrp='none'"), IsEmpty());
  EXPECT_THAT(editors("w:id='5' w:colFirst='1' w:colLast='2'"), IsEmpty());
  EXPECT_THAT(editors("w:ed='ann'"), IsEmpty());
}

}  // namespace
}  // namespace nq::test

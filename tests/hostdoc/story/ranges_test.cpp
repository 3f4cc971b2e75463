/*
 * Checks what becomes of bookmarks, permissions, field records and revisions when text is written,
 * erased and finished. Marks are opened and closed between writes, so their positions come from
 * the length of the story at that moment. An erased range counts characters from 1 and includes
 * its last one; later marks move back, and marks left empty lose their range. Most results are
 * listed as a name with the text that it covers, so a shifted position shows up as wrong text.
 * Revisions are tested directly on a RevisionList, which has to be settled last.
 */
#include <gtest/gtest.h>

#include "test_story.h"

namespace nq::test {
namespace {

// An upper-case letter starts the bookmark of that name, the same letter in lower case ends it.
void WriteWithBookmarks(TestStory& story, std::u16string_view script) {
  for (const char16_t& step : script) {
    if (IsAsciiUpper(step)) {
      story.AddBookmarkStart({.id = step, .name = {&step, 1}});
    } else if (IsAsciiLower(step)) {
      // The id is the code of the upper-case letter, so the lower-case one has to be converted to
      // find its start.
      story.EndBookmark(ToUpperAscii(step));
    } else {
      story.Write({&step, 1});
    }
  }
}

std::u16string ListBookmarks(const TBlock& block) {
  std::u16string list;
  for (const HostBookmarkRecord& bookmark : block.bookmarks) {
    // The position is appended to the name, so A at 0 is listed as A0.
    list += MakeUniqueName(block.strings.Get(bookmark.name), bookmark.position);
  }
  return list;
}

TEST(StoryBookmarks, OnlyThoseThatNestBecomeRanges) {
  // The first case lists the outer B before A, which starts at the same place. A1B2a3b overlaps
  // without nesting, so B remains a point only; of two equal ranges one is kept. Erasing 3 to 4
  // from 1A234a leaves 12 and A=2. In the next case the end of A lies between the erased
  // characters, and A goes entirely, point included.
  const struct {
    std::u16string_view script;
    CharRange erased;
    std::u16string_view points;
    std::u16string_view ranges;
  } cases[] = {
      {u"AB1a2b", {}, u"A0B0", u"B=12 A=1 "}, {u"A1B2a3b", {}, u"A0B1", u"A=12 "},
      {u"AB12ba", {}, u"A0B0", u"A=12 "},     {u"1Aa2B3", {}, u"A1B2", u""},
      {u"A1aB2b", {}, u"A0B1", u"A=1 B=2 "},  {u"1A234a", {3, 4}, u"A1", u"A=2 "},
      {u"1A23a4B5b", {3, 4}, u"B2", u"B=5 "}, {u"1A23", {1, 2}, u"", u""},
      {u"1A23a4", {2, 3}, u"A1", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.script));
    TestStory story;
    WriteWithBookmarks(story, c.script);
    story.EraseBlockRange(c.erased);
    const TBlock block = story.FinishAsOneBlock();
    EXPECT_EQ(ListBookmarks(block), c.points);
    EXPECT_EQ(ListRanges(story.docData.ranges, story.docData.strings, block.text), c.ranges);
  }
}

TEST(StoryBookmarks, NamesLoseTheirPrefixAndTocTargetsNeedARename) {
  TestStory story;
  story.AddNamePair(u"_Toc1", u"TOC_7_");
  // _Toc1 has a name pair and takes the new name; _Toc2 waits for one that does not exist and is
  // dropped. The prefix is removed from the third name, and the fourth has nothing left after it.
  story.AddBookmarkStart({.id = 1, .name = u"_Toc1", .waitsForRename = true});
  story.AddBookmarkStart({.id = 2, .name = u"_Toc2", .waitsForRename = true});
  story.AddBookmarkStart({.id = 3, .name = u"qvbm_1_Intro"});
  story.AddBookmarkStart({.id = 4, .name = u"qvbm_2_"});
  story.Write(u"a");
  const TBlock block = story.FinishAsOneBlock();
  EXPECT_EQ(ListBookmarks(block), u"TOC_7_0Intro0");
  EXPECT_TRUE(block.bookmarks.at(0).flags.Has(HostBookmarkFlag::kTocTarget));
}

TEST(StoryPermissions, AreSortedAndKeptOnceAndSurviveAnEraseWhileOpen) {
  TestStory story;
  int32_t id = 0;
  for (const std::u16string_view editor : {u"zed", u"amy", u"zed", u""})
    story.OpenRangePermission(++id, editor);
  story.OpenRangePermission(8, u"never closed");
  // Closed below like the others, but not kept, because of the 0.
  story.OpenRangePermission(9, u"outside a table", 0);
  story.Write(u"abc");
  story.EraseBlockRange({2, 2});
  for (const int32_t closed : {1, 2, 3, 4, 9}) story.CloseRangePermission(closed);
  // Id 1 is free again after it was closed. This permission covers only the d, which is the third
  // character by now and is erased, so nothing of it remains.
  story.OpenRangePermission(1, u"erased");
  story.Write(u"d");
  story.CloseRangePermission(1);
  story.EraseBlockRange({3, 3});
  const TBlock block = story.FinishAsOneBlock();
  EXPECT_EQ(ListRanges(block.permissions, block.strings, block.text), u"=ac amy=ac zed=ac ");
}

TEST(StoryFieldRecords, FollowAnEraseAndAreDroppedWhenEmpty) {
  TestStory story;
  story.Write(u"ab");
  story.AddFieldRecord({.start = 2, .id = 1}, u"Contents");
  story.Write(u"cd");
  story.EndFieldRecord(1);
  story.AddFieldRecord({.start = 4, .id = 2}, u"");
  story.EndFieldRecord(2);
  // Removing the a moves the start of the record from 2 to 1, and it still covers cd.
  story.EraseBlockRange({1, 1});
  const TBlock block = story.FinishAsOneBlock();
  EXPECT_EQ(ListRanges(block.fieldRecords, block.strings, block.text), u"Contents=cd ");
}

constexpr HostRevisionKind kIns = HostRevisionKind::kInsertion;
constexpr HostRevisionKind kDel = HostRevisionKind::kDeletion;
using Revisions = std::vector<HostRevisionRecord>;

TEST(StoryRevisions, TouchingOnesOfOneAuthorAndMomentAreOne) {
  // A different fourth member or kind prevents joining. In the last case insertions and deletions
  // alternate over the same text, yet each kind is joined; the deletion comes out with 1 as its
  // last member, so the two differ there.
  const struct {
    Revisions added;
    Revisions settled;
  } cases[] = {
      {{{0, 1, kIns}, {1, 2, kIns}, {2, 3, kIns}}, {{0, 3, kIns}}},
      {{{0, 1, kIns}, {1, 2, kIns, 1}, {2, 3, kIns}}, {{0, 1, kIns}, {1, 2, kIns, 1}, {2, 3, kIns}}},
      {{{0, 1, kIns}, {1, 2, kDel}, {2, 3, kIns}}, {{0, 1, kIns}, {1, 2, kDel}, {2, 3, kIns}}},
      {{{0, 1, kIns}, {0, 1, kDel}, {1, 2, kIns}, {1, 2, kDel}}, {{0, 2, kIns}, {0, 2, kDel, 0, 1}}},
  };
  for (const auto& c : cases) {
    RevisionList list;
    for (const HostRevisionRecord& record : c.added) list.AddRevisionRange(record);
    EXPECT_EQ(list.Settle(), c.settled);
  }
}

TEST(StoryRevisions, RowsSwallowWhatTheyRepeatAndJoin) {
  RevisionList list;
  // Two rows, 0 to 4 and 4 to 8, each with an insertion that repeats the row's own and two
  // deletions.
  for (const uint32_t start : {0u, 4u}) {
    list.AddRevisionRange({start, start + 1, kIns});
    list.AddRevisionRange({start + 1, start + 2, kDel, 1, 5});
    list.AddRevisionRange({start + 2, start + 3, kDel, 1, 5});
    const CharRange cells[] = {{start + 1, start + 2}, {start + 3, start + 4}};
    list.MergeRevisionRanges(cells, 1);
    list.InsertRevisionRange({start, start + 4, kIns}, {.level = 1, .rowCells = 2});
  }
  // Characters 2, 3 and 8 go. The rows join into 0 to 8, which shrinks to 0 to 5, and take in the
  // insertions. The deletions of the first row are erased. Those of the second move from 5, 6 and
  // 7 to 3, 4 and 5 and stay two, since only the first of them lies in a cell.
  const CharRange erased[] = {{2, 3}, {8, 8}};
  list.Erase(Erasure(erased));
  EXPECT_EQ(list.Settle(), (Revisions{{0, 5, kIns}, {3, 4, kDel, 1, 5}, {4, 5, kDel, 1, 5}}));
}

}  // namespace
}  // namespace nq::test

/*
 * Checks how a story written by hand splits and merges its runs, and what is left of its runs,
 * fonts, paragraphs, objects, sections and tables after an erasure. Positions count from 1 and
 * ranges include both ends. RunLayout shows the runs while the story is still open; finishing it
 * gives the block whose new field numbers and shifted positions are compared.
 */
#include <gtest/gtest.h>

#include "support/errors.h"
#include "test_story.h"

namespace nq::test {
namespace {

TEST(StoryRuns, EqualNeighboursAreOneRunAndOnlyTheFirstMarkerAtAPlaceStays) {
  TestStory story;
  story.Write(u"a");
  story.Write(u"b");
  story.Write(u"", {}, FontOfHeight(-1));
  // Three empty runs now meet after "ab". Dropping takes the first, which marks no field, and
  // field 2, because field 1 already stands there; field 3 stays, since "c" separates it.
  story.WriteField(1, u"");
  story.WriteField(2, u"");
  story.Write(u"c");
  story.WriteField(3, u"");
  EXPECT_EQ(story.RunLayout(), u"ab||1|2|c|3|");
  story.Runs().DropEmptyRuns();
  EXPECT_EQ(story.RunLayout(), u"ab|1|c|3|");
}

TEST(StoryRuns, EveryGroupOfAFieldGetsItsOwnNumberAndRecord) {
  TestStory story;
  story.WriteField(7, u"a");
  // Same field and no gap, so this run shares the group of "a" despite its other font.
  story.Write(u"b", FieldRun(7), FontOfHeight(-1));
  story.WriteField(1, u"c");
  story.Write(u"d");
  story.Write(u"e", FieldRun(1));
  story.AddHostRecord({.id = 2, .group = HostFieldKind::kStored, .payload = {}});
  const TBlock block = story.FinishAsOneBlock();

  std::vector<uint32_t> ids;
  for (const BlockRun& run : block.runs) ids.push_back(run.field.id);
  EXPECT_EQ(ids, (std::vector<uint32_t>{1, 1, 2, 0, 3}));
  std::vector<std::pair<uint32_t, uint32_t>> records;
  for (const HostRecord& record : block.records) records.emplace_back(record.id, record.value);
  // WriteField stores the old id as the value, which shows where a record came from: the two
  // groups of field 1 became 2 and 3. The added record 2 had no run and is gone.
  EXPECT_EQ(records, (decltype(records){{1, 7}, {2, 1}, {3, 1}}));
}

TEST(StoryRuns, AFieldIsFoundByItsFirstGroup) {
  TestStory story;
  story.Write(u"a");
  story.WriteField(1, u"bc");
  story.WriteField(2, u"");
  story.Write(u"d");
  story.Write(u"e", FieldRun(1));
  EXPECT_EQ(story.Runs().GetAttributeRange(1), (CharRange{2, 3}));
  EXPECT_EQ(story.Runs().ClassifyRunAttribute(1), FieldExtent::kText);
  EXPECT_EQ(story.Runs().ClassifyRunAttribute(2), FieldExtent::kMarkerOnly);
  EXPECT_EQ(story.Runs().ClassifyRunAttribute(3), FieldExtent::kAbsent);

  // Clears both groups of the field, "bc" and "e". The result is false for a field with text and
  // true for a bare marker.
  EXPECT_FALSE(story.RemoveRunAttribute(1));
  EXPECT_EQ(story.RunLayout(), u"abc|2|de|");
  EXPECT_TRUE(story.RemoveRunAttribute(2));
  EXPECT_EQ(story.RunLayout(), u"abcde|");
  EXPECT_EQ(story.FindHostRecord(1), nullptr);
}

TEST(StoryRuns, ARangeSplitsOnlyTheRunsThatItChanges) {
  TestStory story;
  story.WriteField(1, u"abcd");
  story.Write(u"ef");
  story.Runs().ClearRunAttributes({2, 2});
  story.Runs().ClearRunAttributes({4, 5});
  EXPECT_EQ(story.RunLayout(), u"a1|b|c1|def|");

  BlockRun highlighted;
  highlighted.background = Color::kWhite;
  story.Write(u"gh", highlighted);
  // Position 7 is "g" on a white background: its text colour stays automatic, so "gh" is not
  // split.
  story.Runs().SetAutoColorToWhite({6, 7});
  EXPECT_EQ(story.RunLayout(), u"a1|b|c1|de|f|gh|");
  EXPECT_EQ(story.Runs().RunAt(6).text, Color::kWhite);
  EXPECT_EQ(story.Runs().RunAt(7).text, Color::kAutoText);
}

TEST(StoryErase, RunsCloseUpAndMerge) {
  TestStory story;
  story.Write(u"ab");
  story.Write(u"cd", {}, FontOfHeight(-1));
  story.Write(u"ef");
  story.WriteField(1, u"gh");
  story.Write(u"i");
  story.EraseBlockRange({2, 5});
  EXPECT_EQ(story.RunLayout(), u"af|gh1|i|");
  story.EraseBlockRange({3, 4});
  EXPECT_EQ(story.RunLayout(), u"afi|");
}

TEST(StoryErase, AFontThatComesAgainIsListedLast) {
  TestStory story;
  story.Write(u"a", {}, FontOfHeight(-1));
  story.Write(u"b", {}, FontOfHeight(-2));
  story.EraseBlockRange({1, 1});
  story.Write(u"c", {}, FontOfHeight(-1));
  EXPECT_EQ(story.FinishAsOneBlock().fonts, (std::vector{FontOfHeight(-2), FontOfHeight(-1)}));
}

TEST(StoryErase, AParagraphWithoutItsMarkJoinsTheNext) {
  TestStory story;
  story.format.leftIndent = 1;
  story.Write(u"one\n");
  story.format.leftIndent = 2;
  story.Write(u"two\n");
  // Leaves "ontwo" and one mark, 6 characters, with the format of the mark that remains.
  story.EraseBlockRange({3, 4});
  const TBlock block = story.FinishAsOneBlock();
  EXPECT_EQ(block.paragraphs.at(0).last, 6u);
  EXPECT_EQ(block.FormatOf(block.paragraphs[0]).leftIndent, 2);
  EXPECT_EQ(block.paraFormats.size(), 2u);
}

TEST(StoryErase, ObjectsRowsAndSectionsFollowTheirText) {
  TestStory story;
  story.BeginSection(1);
  story.Write(u"abc\n");
  story.Objects() = {{3, nullptr}, {4, nullptr}};
  story.AnchoredShapes() = {{2, true, nullptr}, {2, false, nullptr}, {3, true, nullptr}};
  story.EndSection();
  story.BeginSection(2);
  story.WriteRow(3);
  story.WriteRow(4);
  // The rows fill 5 to 7 and 8 to 11. The first goes whole, and the second loses one character and
  // moves to 5 to 7.
  story.EraseBlockRange({5, 8});
  story.EraseBlockRange({2, 3});
  // Positions 2 and 3 are now the last mark of section 1 and the first character of the row, which
  // cannot go together. The attempt runs on a copy, so the story stays intact for the checks
  // below.
  EXPECT_EQ(ErrorOf([copy = story]() mutable { copy.EraseBlockRange({2, 3}); }), ErrorCode::kFailure);

  const TBlock block = story.FinishAsOneBlock();
  ASSERT_EQ(block.pendingObjects.size(), 1u);
  EXPECT_EQ(block.pendingObjects[0].position, 2u);
  ASSERT_EQ(block.pendingShapes.size(), 1u);
  EXPECT_EQ(block.pendingShapes[0].position, 2u);
  EXPECT_EQ(block.sections, (std::vector<SectionRange>{{1, 1, 2}, {2, 3, 6}}));
  ASSERT_EQ(block.tables.size(), 1u);
  EXPECT_EQ(block.tables[0].cells[0].first, 3u);
  EXPECT_EQ(block.tables[0].cells[0].last, 5u);
}

}  // namespace
}  // namespace nq::test

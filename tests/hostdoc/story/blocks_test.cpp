/*
 * Checks how a story is cut into blocks and what each block takes with it. A test writes text,
 * rows, fields and marks into a TestStory, erases if it needs to, and then finishes it into a list
 * of blocks or into a single header block. The result is checked directly, after a trip through
 * its stored bytes, or as a whole document read through the views. Positions in a story run
 * through all its text, whereas each block counts its own from 1.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "hostdoc/block/assembly.h"
#include "hostdoc/format/document_view.h"
#include "support/errors.h"
#include "test_story.h"

namespace nq::test {
namespace {

using Lengths = std::vector<uint32_t>;

// The length includes the newline, so it must be at least 1; 0 would wrap around.
std::u16string LineOf(size_t length) { return std::u16string(length - 1, u'x') + u'\n'; }

Lengths LengthsOf(const TBlockList& blocks) {
  Lengths lengths;
  for (const auto& block : blocks) lengths.push_back(block->Length());
  return lengths;
}

// It passes through the stored bytes, so the checks also cover what writing and reading do to a
// block.
HostTextBlock ReadBack(const TBlock& block) {
  Bytes bytes;
  ByteWriter out(bytes);
  block.Write(out);
  ByteReader in(bytes);
  return HostTextBlock::Read(in);
}

// A block is closed before it would reach 20000 characters: 10000 + 9999 stay together, 10000 +
// 10000 do not. Where no allowed place comes earlier it grows further. In the third case the
// paragraph end within the field, at 15100, does not count, so the cuts fall at 100 and after
// 15000 + 9000. In the fourth, a third part would make 95000, so the field is cut after 55000.
TEST(StoryCuts, FallAtParagraphEndsOutsideFieldsAndBetweenRows) {
  enum Kind { kText, kField, kRow };
  const struct {
    std::vector<std::pair<Kind, size_t>> parts;
    Lengths blocks;
  } cases[] = {
      {{{kText, 10000}, {kText, 9999}}, {19999}},
      {{{kText, 10000}, {kText, 10000}}, {10000, 10000}},
      {{{kText, 100}, {kField, 15000}, {kText, 9000}, {kText, 100}}, {100, 24000, 100}},
      {{{kField, 15000}, {kField, 40000}, {kField, 40000}, {kText, 10}}, {55000, 40000, 10}},
      {{{kText, 100}, {kRow, 9000}, {kRow, 9000}, {kRow, 9000}}, {18100, 9000}},
      {{{kText, 12000}, {kRow, 11000}, {kRow, 11000}}, {12000, 11000, 11000}},
      {{{kRow, 65534}, {kText, 10}}, {65534, 10}},
  };
  for (const auto& c : cases) {
    TestStory story;
    for (const auto& [kind, length] : c.parts) {
      if (kind == kRow) story.WriteRow(length);
      if (kind != kRow) story.Write(LineOf(length), kind == kField ? FieldRun(1) : BlockRun());
    }
    EXPECT_EQ(LengthsOf(story.Finish()), c.blocks);
  }
}

TEST(StoryCuts, ARowThatNoBlockHoldsFails) {
  TestStory story;
  // One character more than the 65534 of the last case above, and a row cannot be divided.
  story.WriteRow(65535);
  story.Write(u"after\n");
  EXPECT_EQ(ErrorOf([&] { story.Finish(); }), ErrorCode::kFailure);
}

TEST(StoryCuts, NeverFallInsideARowAtItsNestedTable) {
  TestStory story;
  story.Write(LineOf(15000));
  const uint32_t nestedEnd = story.Length();
  story.Write(LineOf(15000));
  story.EndRow(0);
  // The nested table is made from a copy of the outer row, shortened to end at 15000. That is a
  // paragraph end, yet a cut there would split the outer row, so the first block takes all 30000.
  StoryTable nested = story.Tables().All().back();
  nested.nested = true;
  nested.cells[0].last = nestedEnd;
  story.Tables().Add(nested);
  story.Write(u"after\n");
  const TBlockList blocks = story.Finish();
  EXPECT_EQ(LengthsOf(blocks), (Lengths{30000, 6}));
  EXPECT_EQ(blocks[0]->tables.size(), 2u);
}

TEST(StoryCuts, ALongParagraphIsCutAtALineBreakOrElseGetsAMark) {
  const std::u16string broken = std::u16string(49999, u'x') + host_char::kLineBreak + LineOf(20000);
  const struct {
    std::u16string text;
    Lengths blocks;
    std::u16string joined;  // without an added mark
  } cases[] = {
      {broken, {50000, 20000}, LineOf(50000) + LineOf(20000)},
      {LineOf(70000), {64001, 6000}, LineOf(70000)},
  };
  for (const auto& c : cases) {
    TestStory story;
    story.Write(c.text);
    const TBlockList blocks = story.Finish();
    ASSERT_EQ(LengthsOf(blocks), c.blocks);
    const HostTextBlock first = ReadBack(*blocks[0]);
    EXPECT_EQ(first.CharAt(c.blocks[0]), host_char::kParagraphEnd);
    // This leaves out the added mark of the second case; in the first it keeps everything.
    const size_t kept = std::min<size_t>(c.blocks[0], 64000);
    EXPECT_TRUE(first.text.substr(0, kept) + blocks[1]->text == c.joined + host_char::kEndOfText);
  }
}

TEST(StoryCuts, AForcedCutAddsAMarkAndKeepsASurrogatePairWhole) {
  TestStory story;
  // The pair fills the places 64000 and 64001, so a cut after 64000 would split it. The cut falls
  // after 63999 instead, the mark makes 64000, and 2 + 6000 go to the next block.
  story.Write(std::u16string(63999, u'x'));
  story.AddBookmarkStart({.id = 1, .name = u"B"});
  story.Write(u"\U0001F600");
  story.EndBookmark(1);
  story.Write(LineOf(6000));
  const TBlockList blocks = story.Finish();
  ASSERT_EQ(LengthsOf(blocks), (Lengths{64000, 6002}));
  const HostTextBlock first = ReadBack(*blocks[0]);
  EXPECT_EQ(first.CharAt(64000), host_char::kParagraphEnd);
  EXPECT_EQ(first.runs.back().End(), 64001u);
  // The added mark is kept in this text, because the ranges of the document count it too: the
  // bookmark has to move on by one to still cover the pair.
  const std::u16string text = first.text.substr(0, 64000) + blocks[1]->text;
  EXPECT_EQ(ListRanges(story.docData.ranges, story.docData.strings, text), u"B=\U0001F600 ");
}

TEST(StoryBlocks, EachCarriesItsShareOfWhatSpansTheCut) {
  TestStory story;
  story.format.numbering = {.kind = HostNumberingKind::kDecimal, .textAfter = story.numbering.Add(u"th")};
  story.format.tabs[0].position = 720;
  story.BeginSection(1);
  story.OpenRangePermission(1, u"amy");
  story.WriteField(5, LineOf(12000));
  story.Write(LineOf(12000), FieldRun(5), FontOfHeight(-200));
  // The row begins at 12000, so the cut falls there and each block gets 12000 characters.
  story.EndRow(12000);
  story.AddFieldRecord({.start = 12001, .id = 1}, u"never ended");
  story.Revisions().AddRevisionRange({11990, 12005, HostRevisionKind::kDeletion, story.authors.Add(u"bob")});
  story.CloseRangePermission(1);
  const TBlockList blocks = story.Finish();
  ASSERT_EQ(blocks.size(), 2u);

  for (const auto& written : blocks) {
    const HostTextBlock block = ReadBack(*written);
    // 12001 is the place after the 12000 characters of either block.
    EXPECT_EQ(block.sections, (std::vector<SectionRange>{{1, 1, 12001}}));
    EXPECT_EQ(block.fonts.size(), 1u);
    ASSERT_EQ(block.records.size(), 1u);
    // Numbers of fields, strings and authors are looked up in the block's own tables, so each
    // block must bring its own entry for whatever it uses.
    EXPECT_EQ(block.records[0].id, block.runs[0].field.id);
    EXPECT_EQ(block.strings.Get(block.FormatOf(block.paragraphs[0]).numbering.textAfter), u"th");
    EXPECT_EQ(block.permissions.at(0).end - block.permissions[0].start, 12000u);
    EXPECT_EQ(block.strings.Get(block.revisions.at(0).author), u"bob");
  }
  // The closing paragraph keeps the tabs of the format but not its numbering, or it would count as
  // one more list item.
  const HostParaFormatEx& terminal = blocks[0]->FormatOf(blocks[0]->paragraphs.back());
  EXPECT_FALSE(terminal.numbering.IsListItem());
  EXPECT_EQ(terminal.tabs[0].position, 720);
  // The revision runs from 11990 to 12005, so 5 characters of it lie beyond the cut.
  EXPECT_EQ(blocks[1]->revisions[0].end, 5u);
  EXPECT_EQ(blocks[1]->tables.at(0).cells[0].first, 1u);
  // A field record that was never ended has 0 as its end.
  EXPECT_EQ(blocks[1]->fieldRecords.at(0).end, 0u);
}

TEST(StoryBlocks, AnAssembledStoryReadsBackThroughTheViews) {
  TestStory story;
  std::u16string written;
  for (uint32_t line = 1; line <= 5000; ++line) {
    const std::u16string text = LineOf(10 + line % 7);
    if (line % 100 == 0) {
      story.AddBookmarkStart({.id = static_cast<int32_t>(line), .name = u"B"});
      story.WriteField(line, text);
      story.EndBookmark(static_cast<int32_t>(line));
    } else {
      story.Write(text, {}, FontOfHeight(static_cast<int16_t>(-200 - line % 3)));
    }
    written += text;
  }
  const CharRange erased[] = {{30000, 30020}, {41000, 41005}};
  story.EraseBlockRanges(erased);
  // The same erasure is applied to the expected text, which closes up in place and is then
  // shortened to the length returned.
  written.resize(Erasure(erased).ApplyTo(written));
  const TBlockList blocks = story.Finish();
  ASSERT_GT(blocks.size(), 3u);

  const Bytes image = BuildHostDocument(blocks, story.docData);
  const HostDocumentView document = HostDocumentView::Read(image);
  ASSERT_EQ(document.blocks.Count(), blocks.size());
  // Blocks that are read anew on each visit are the same as those that stay read.
  ByteReader in(image);
  in.Seek(HostDocumentHeader::Read(in).firstBlockOffset);
  // The chain starts where the reader stands, hence the seek. The last argument of 0 leaves no
  // room for keeping blocks read.
  const HostBlockChain rereadChain(in, blocks.size(), 0);
  for (const HostBlockChain* chain : {&document.blocks, &rereadChain}) {
    std::u16string joined;
    size_t i = 0;
    for (const HostBlockView& read : *chain) {
      const TBlock& built = *blocks[i];
      EXPECT_EQ(read.index, i);
      EXPECT_EQ(read.isLast, i + 1 == blocks.size());
      // The offset must equal the lengths of all blocks before it.
      EXPECT_EQ(read.storyOffset, joined.size());
      EXPECT_EQ(chain->LengthOf(i), read.Length());
      EXPECT_TRUE(read.text == built.text && read.runs == built.runs && read.fonts == built.fonts &&
                  read.paragraphs == built.paragraphs && read.records == built.records &&
                  read.bookmarks == built.bookmarks && read.strings == built.strings)
          << i;
      EXPECT_EQ(read.text[read.Length() - 1], host_char::kParagraphEnd) << i;
      // A block's text goes on past its length, so the excess is cut off before joining.
      joined += read.text.substr(0, read.Length());
      ++i;
    }
    EXPECT_EQ(i, blocks.size());
    EXPECT_TRUE(joined == written);
  }
  // These compare identity, not content: a block that is read anew has equal content but is
  // another object.
  EXPECT_EQ(document.blocks.At(1), document.blocks.At(1)) << "a block of a short story stays read";
  EXPECT_NE(rereadChain.At(1), rereadChain.At(1)) << "one of a long story is read on each visit";
  EXPECT_THROW(rereadChain.At(blocks.size()), std::out_of_range);
}

// A story of many megabytes gives back the memory of its text and runs as its blocks take them, but not what
// is still to be written: the rest of a run that goes on across a cut, or a table after it.
TEST(StoryBlocks, ALongStoryLosesNothingToTheMemoryThatItGivesBack) {
  TestStory story;
  std::u16string written;
  std::u16string looks;  // the raise of each character's run
  const auto write = [&](const std::u16string& text, int16_t raise) {
    BlockRun run;
    run.raise = raise;
    story.Write(text, run);
    written += text;
    looks.append(text.size(), static_cast<char16_t>(u'0' + raise));
  };
  for (uint32_t line = 1; written.size() < 9'000'000; ++line) {
    if (line % 100 == 0) {
      std::u16string lines;
      // One run of 30 * 1000 characters is longer than a block, so it has to go on across a cut.
      for (int i = 0; i < 30; ++i) lines += LineOf(1000);
      write(lines, 2);
    } else if (line % 777 == 0) {
      const auto start = static_cast<uint32_t>(written.size());
      write(LineOf(3000), 3);
      story.EndRow(start);
    } else {
      // 49 short runs of alternating raise and a last one make a line of 1000 characters, which
      // gives many runs to release.
      for (int16_t run = 0; run < 49; ++run) write(std::u16string(20, u'x'), run % 2);
      write(LineOf(20), 4);
    }
  }
  const size_t rows = story.Tables().All().size();
  const TBlockList blocks = story.Finish();
  // Blocks of fewer than 20000 characters need more than 450 for 9,000,000.
  ASSERT_GT(blocks.size(), 400u);

  std::u16string joined;
  std::u16string joinedLooks;
  size_t tables = 0;
  for (const auto& block : blocks) {
    joined += block->text.substr(0, block->Length());
    for (const BlockRun& run : block->runs) {
      // A run may reach beyond the text of its block, so only the part up to the length is
      // counted; first counts from 1.
      const uint32_t inText = std::min(run.length, block->Length() + 1 - run.first);
      joinedLooks.append(inText, static_cast<char16_t>(u'0' + run.raise));
    }
    tables += block->tables.size();
  }
  EXPECT_TRUE(joined == written);
  EXPECT_TRUE(joinedLooks == looks);
  EXPECT_EQ(tables, rows);
}

TEST(StoryBlocks, FieldNumbersStartOverAfterSixteenBits) {
  TestStory story;
  // More than the 65535 numbers that 16 bits offer besides 0, which must be skipped because it
  // stands for no field.
  constexpr uint32_t kFields = 70000;
  for (uint32_t id = 1; id <= kFields; ++id) {
    story.WriteField(id, u"f");
    story.Write(u"\n");
  }
  uint32_t seen = 0;
  for (const auto& written : story.Finish()) {
    const HostTextBlock block = ReadBack(*written);
    for (size_t i = 0; i < block.records.size(); ++i) {
      ASSERT_NE(block.records[i].id, 0u);
      // Each field is followed by a newline in a run of its own, so the fields are the runs with
      // even index.
      ASSERT_EQ(block.records[i].id, block.runs.at(2 * i).field.id);
      // The value keeps counting past 65535, which shows that no field is lost or swapped when the
      // numbers start over.
      ASSERT_EQ(block.records[i].value, ++seen);
    }
  }
  EXPECT_EQ(seen, kFields);
}

TEST(StoryTruncation, KeepsTheWholeParagraphsAndRowsThatFit) {
  TestStory story;
  story.AddBookmarkStart({.id = 1, .name = u"long"});
  story.AddBookmarkStart({.id = 2, .name = u"short"});
  story.Write(u"ab");
  story.EndBookmark(2);
  story.Write(LineOf(59998));
  story.Write(LineOf(100));
  story.Write(LineOf(6000));
  // The text up to 60100 would fit, but it belongs to a row that ends at 66100, so the whole row
  // goes and 60000 characters remain. The long bookmark ends in the part removed and is dropped
  // with it.
  story.EndRow(60000);
  story.EndBookmark(1);
  const HostTextBlock block = ReadBack(story.FinishAsHeader());
  EXPECT_EQ(block.Length(), 60000u);
  EXPECT_TRUE(block.tables.empty());
  EXPECT_EQ(ListRanges(block.namedRanges, block.strings, block.text), u"short=ab ");
}

TEST(StoryTruncation, LeavesNoTextWhenTheFirstParagraphDoesNotFit) {
  TestStory story;
  // The only paragraph end lies beyond the limit, so there is no place to cut. The field must go
  // as well, since nothing is left for it to cover.
  story.WriteField(1, LineOf(65535));
  const HostTextBlock block = ReadBack(story.FinishAsHeader());
  EXPECT_EQ(block.Length(), 0u);
  EXPECT_EQ(block.runs.at(0).field.id, 0u);
}

}  // namespace
}  // namespace nq::test

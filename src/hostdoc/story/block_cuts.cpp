/*
 * Decides after which characters a long story is divided into blocks, and where it ends if it must
 * fit into one. The chooser lists table and row boundaries in ascending order, then walks forward
 * from offset_, settling one cut at a time until the rest fits into a last block. A proposed cut
 * may be pulled back when it would hold too many bookmarks. A cut names the last character taken,
 * counted from 1, so a cut at 500 leaves character 501 to the next block.
 */
#include "hostdoc/story/block_cuts.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>

#include "core/error.h"
#include "core/text.h"

namespace nq {
namespace {

// Block lengths in characters.
constexpr uint32_t kShortBlock = 10000;
constexpr uint32_t kFullBlock = 20000;
constexpr uint32_t kEarliestLineCut = 40000;
constexpr uint32_t kOverfullBlock = 64000;
constexpr uint32_t kLongestBlock = kMaxBlockPosition - 1;  // the NUL needs a position too

struct SplitCandidate {
  uint32_t last = 0;
  bool endsRow = false;
};

// The start of every table, the end of every row, and the end of the story.
std::vector<SplitCandidate> ListCandidates(const TableList& tables, uint32_t total) {
  std::vector<SplitCandidate> candidates;
  uint32_t previousEnd = 0;
  for (const StoryTable& table : tables.All()) {
    if (table.nested) continue;
    const CharRange text = table.Text();
    if (text.first > previousEnd + 1) candidates.push_back({text.first - 1, false});
    candidates.push_back({text.last, true});
    previousEnd = text.last;
  }
  // When only the NUL follows the last row, that row's candidate takes it in, so that the NUL is
  // not offered as a block of its own.
  if (previousEnd != 0 && previousEnd + 1 == total) {
    candidates.back().last = total;
  } else {
    candidates.push_back({total, false});
  }
  return candidates;
}

class CutChooser {
 public:
  CutChooser(const StoryContent& story, std::span<const HostBookmarkRecord> bookmarks)
      : story_(story),
        bookmarksAhead_(bookmarks),
        total_(static_cast<uint32_t>(story.text.Size())),
        candidates_(ListCandidates(story.tables, total_)) {}

  std::vector<BlockCut> ChooseAll() {
    std::vector<BlockCut> cuts;
    while (true) {
      const BlockCut cut =
          KeepBookmarksCountable(LengthTo(total_) > kFullBlock ? ChooseNext() : BlockCut{total_});
      // A cut just before the story's NUL would leave a block without text, so the rest becomes
      // the last block instead.
      if (cut.last + 1 >= total_) break;
      if (LengthTo(cut.last) > kLongestBlock) ThrowError(ErrorCode::kFailure);
      cuts.push_back(cut);
      offset_ = cut.last;
      bookmarksAhead_ = bookmarksAhead_.subspan(CountBookmarksIn(cut));
    }
    // The last block's length already includes its NUL, so it may be one character longer than
    // kLongestBlock.
    if (LengthTo(total_) > kMaxBlockPosition) ThrowError(ErrorCode::kFailure);
    cuts.push_back({total_, BlockEnding::kStoryEnd});
    return cuts;
  }

 private:
  uint32_t LengthTo(uint32_t last) const { return last - offset_; }

  std::span<const BlockParagraph> ParagraphsFrom(uint32_t character) const {
    return story_.paragraphs.All().subspan(story_.paragraphs.FirstReaching(character));
  }

  // Text without a mark of its own can stand before a table.
  BlockCut CutAfter(uint32_t last) const {
    const bool endsParagraph = ParagraphsFrom(last).front().last == last;
    return {last, endsParagraph ? BlockEnding::kParagraphMark : BlockEnding::kAddedMark};
  }

  BlockCut ChooseNext() const {
    const auto firstAfter = [this](uint32_t last) {
      return std::ranges::upper_bound(candidates_, last, {}, &SplitCandidate::last);
    };
    const SplitCandidate& next = *firstAfter(offset_);
    // Short texts and rows are gathered: with offset_ at 0 and candidates at 3000, 9000, 18000 and
    // 26000, the cut falls at 18000.
    if (LengthTo(next.last) < kShortBlock) return CutAfter(std::prev(firstAfter(offset_ + kFullBlock))->last);
    // A row is not divided, even one that ends at 45000. ChooseAll fails if it is too long for a
    // block.
    if (next.endsRow || LengthTo(next.last) <= kFullBlock) return CutAfter(next.last);

    const uint32_t firstEnd = std::min(ParagraphsFrom(offset_ + 1).front().last, next.last);
    if (LengthTo(firstEnd) <= kFullBlock) return CutAfter(ChooseParagraphEnd(next.last));
    return LengthTo(firstEnd) <= kOverfullBlock ? CutAfter(firstEnd) : CutInsideParagraph();
  }

  // The search needs the bookmarks in text order, so that those the cut holds come first.
  size_t CountBookmarksIn(BlockCut cut) const {
    return static_cast<size_t>(std::ranges::partition_point(bookmarksAhead_,
                                                            [cut](const HostBookmarkRecord& bookmark) {
                                                              return HoldsBookmarkAt(cut, bookmark.position);
                                                            }) -
                               bookmarksAhead_.begin());
  }

  // When a block would hold more bookmarks than the host can count, it ends at the last paragraph end outside
  // tables before the first one left out; without one, the writing of the block leaves out the rest.
  BlockCut KeepBookmarksCountable(BlockCut cut) const {
    if (CountBookmarksIn(cut) <= kMostBlockBookmarks) return cut;
    const uint32_t firstLeftOut = bookmarksAhead_[kMostBlockBookmarks].position;
    std::optional<uint32_t> end;
    for (const BlockParagraph& paragraph : ParagraphsFrom(offset_ + 1)) {
      // An end equal to firstLeftOut is too late, because a block that ends with a paragraph mark
      // also holds a bookmark at that very position.
      if (paragraph.last >= firstLeftOut) break;
      if (IsOutsideTables(paragraph.last)) end = paragraph.last;
    }
    return end ? CutAfter(*end) : cut;
  }

  // For a row from 101 to 250 the candidates are 100 and 250. Character 150 finds 250, which ends
  // a row, and so lies inside; 80 finds 100, and 250 finds itself, so both count as outside.
  bool IsOutsideTables(uint32_t last) const {
    const auto next = std::ranges::lower_bound(candidates_, last, {}, &SplitCandidate::last);
    return next == candidates_.end() || !next->endsRow || next->last == last;
  }

  // The last end outside a field that leaves the block short of full; failing that, the first one after it.
  uint32_t ChooseParagraphEnd(uint32_t limit) const {
    std::optional<uint32_t> best;
    uint32_t previous = 0;
    for (const BlockParagraph& paragraph : ParagraphsFrom(offset_ + 1)) {
      const uint32_t end = paragraph.last + 1 >= total_ ? total_ : paragraph.last;
      if (best && LengthTo(end) >= kFullBlock) return *best;
      // previous is set by now, because ChooseNext comes here only when the first paragraph ends
      // within kFullBlock.
      if (LengthTo(end) >= kOverfullBlock) return previous;
      if (end >= limit) break;
      if (story_.runs.RunAt(end).field.kind == HostFieldKind::kNone) {
        if (LengthTo(end) >= kFullBlock) return end;
        best = end;
      }
      previous = end;
    }
    return limit;
  }

  BlockCut CutInsideParagraph() const {
    const uint32_t latest = offset_ + kOverfullBlock;
    for (uint32_t last = latest; last > offset_ + kEarliestLineCut; --last) {
      if (story_.text[last - 1] == host_char::kLineBreak) return {last, BlockEnding::kLineBreak};
    }
    // A cut between the halves of a surrogate pair would put them into different blocks, so it
    // moves one character back.
    return {IsSurrogatePairAt(story_.Text(), latest - 1) ? latest - 1 : latest, BlockEnding::kAddedMark};
  }

  const StoryContent& story_;
  std::span<const HostBookmarkRecord> bookmarksAhead_;  // of the blocks still to come, in text order
  const uint32_t total_;
  const std::vector<SplitCandidate> candidates_;
  uint32_t offset_ = 0;  // the characters of the blocks so far
};

}  // namespace

std::vector<BlockCut> ChooseCuts(const StoryContent& story, std::span<const HostBookmarkRecord> bookmarks) {
  return CutChooser(story, bookmarks).ChooseAll();
}

BlockCut ChooseTruncation(const StoryContent& story) {
  if (story.text.Size() <= kMaxBlockPosition) {
    return {static_cast<uint32_t>(story.text.Size()), BlockEnding::kStoryEnd};
  }
  uint32_t limit = kLongestBlock;
  // Nested rows are looked at too. Taking the smallest start puts the limit before the outermost
  // row that crosses it.
  for (const StoryTable& table : story.tables.All()) {
    if (table.Text().last > limit) limit = std::min(limit, table.Text().first - 1);
  }
  // The paragraph that holds character limit + 1 is left out whole. If it is the story's first, it
  // starts at 1 and the cut becomes 0.
  return {story.paragraphs.All()[story.paragraphs.FirstReaching(limit + 1)].first - 1};
}

}  // namespace nq

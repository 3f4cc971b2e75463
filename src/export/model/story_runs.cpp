/*
 * Cuts the runs of a block wherever a tracked change begins or ends, and tells which change
 * applies to a piece or to a whole table row. A range covers the characters from start + 1 to end.
 * RevisionSweep and RowRevisionFinder both walk the ranges in order of their start and drop those
 * they have passed, so positions must not go back. The results point into the block, which must
 * outlive them.
 */
#include "export/model/story_runs.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <set>
#include <utility>

namespace nq::exp {
namespace {

bool IsInsertion(const HostRevisionRecord& range) {
  return Flags(range.kind).Has(HostRevisionKind::kInsertion);
}
bool IsDeletion(const HostRevisionRecord& range) {
  return Flags(range.kind).Has(HostRevisionKind::kDeletion);
}

RevisionMark MarkOf(const HostRevisionRecord& range, const HostTextBlock& block) {
  const std::u16string_view author = block.strings.Get(range.author);
  return {IsUnknownName(author) ? std::u16string_view() : author, range.time};
}

std::vector<const HostRevisionRecord*> TrackedRangesByStart(const HostTextBlock& block) {
  std::vector<const HostRevisionRecord*> ranges;
  for (const HostRevisionRecord& range : block.revisions) {
    // An empty range covers no character, yet its start would split a run.
    if (range.start < range.end && (IsInsertion(range) || IsDeletion(range))) ranges.push_back(&range);
  }
  // Stable, so that of two ranges with one start the later record counts as the inner one.
  std::stable_sort(ranges.begin(), ranges.end(), [](auto* a, auto* b) { return a->start < b->start; });
  return ranges;
}

/// Knows which ranges cover a position that only moves forward.
class RevisionSweep {
 public:
  explicit RevisionSweep(const HostTextBlock& block) : block_(block), ranges_(TrackedRangesByStart(block)) {}

  void MoveTo(uint32_t position) {
    // Opening comes before closing, so that a range skipped over in one move is removed again.
    for (; next_ < ranges_.size() && ranges_[next_]->start < position; ++next_) {
      open_.insert(next_);
      ends_.emplace(ranges_[next_]->end, next_);
    }
    for (; !ends_.empty() && ends_.top().first < position; ends_.pop()) open_.erase(ends_.top().second);
  }

  /// The last character for which Current() holds.
  uint32_t Reach() const {
    // The next range covers characters only after its start, so the present state still holds at
    // the start itself.
    const uint32_t nextStart = next_ < ranges_.size() ? ranges_[next_]->start : UINT32_MAX;
    return ends_.empty() ? nextStart : std::min(nextStart, ends_.top().first);
  }

  /// The range that began last decides. What was inserted into a deletion, such as a deleted table row whose
  /// text was moved there, is deleted with it.
  Revision Current() const {
    auto index = open_.rbegin();
    if (index == open_.rend()) return {};
    const HostRevisionRecord& inner = *ranges_[*index];
    if (IsInsertion(inner)) {
      const auto isDeletion = [this](size_t outer) { return IsDeletion(*ranges_[outer]); };
      const auto deletion = std::find_if(std::next(index), open_.rend(), isDeletion);
      if (deletion == open_.rend()) return {MarkOf(inner, block_), std::nullopt};
      return {MarkOf(inner, block_), MarkOf(*ranges_[*deletion], block_)};
    }
    Revision revision{std::nullopt, MarkOf(inner, block_)};
    // Here only the range directly around the deletion counts, whereas an insertion looks through
    // all the outer ones for a deletion.
    if (++index != open_.rend() && IsInsertion(*ranges_[*index])) {
      revision.insertion = MarkOf(*ranges_[*index], block_);
    }
    return revision;
  }

 private:
  using EndOfRange = std::pair<uint32_t, size_t>;

  const HostTextBlock& block_;
  std::vector<const HostRevisionRecord*> ranges_;
  size_t next_ = 0;
  // Indices into `ranges_`, so the greatest is the range that began last.
  std::set<size_t> open_;
  std::priority_queue<EndOfRange, std::vector<EndOfRange>, std::greater<>> ends_;
};

}  // namespace

std::vector<ExportRun> BuildStoryRuns(const HostTextBlock& block) {
  std::vector<ExportRun> runs;
  runs.reserve(block.runs.size());
  RevisionSweep sweep(block);
  for (const BlockRun& record : block.runs) {
    uint32_t first = record.first;
    // A run of characters 1 to 10 with a change from 4 to 7 gives pieces of 4, 3 and 3 characters.
    // Reach() is at least `first`, so each pass moves on, and an empty run still gives one piece.
    do {
      sweep.MoveTo(first);
      const uint32_t end = sweep.Reach() < record.End() ? sweep.Reach() + 1 : record.End();
      runs.push_back({&record, first, end - first, sweep.Current()});
      first = end;
    } while (first < record.End());
  }
  return runs;
}

RowRevisionFinder::RowRevisionFinder(const HostTextBlock& block)
    : block_(block), ranges_(TrackedRangesByStart(block)) {}

Revision RowRevisionFinder::FindRowRevision(uint32_t first, uint32_t last, uint32_t cellFirst) {
  for (; next_ < ranges_.size() && ranges_[next_]->start < first; ++next_) open_.push_back(ranges_[next_]);
  std::erase_if(open_, [&](const HostRevisionRecord* range) { return range->end < first; });

  Revision revision;
  for (const HostRevisionRecord* range : open_) {
    // A range that ends within this row is skipped but kept, as it may take in a shorter nested
    // row asked for later.
    if (range->start + 1 < cellFirst || range->end < last) continue;
    if (IsInsertion(*range)) {
      // Replaces what outer ranges gave, including a deletion, while a deletion further in is
      // added to the insertion.
      revision = {MarkOf(*range, block_), std::nullopt};
    } else {
      revision.deletion = MarkOf(*range, block_);
    }
  }
  return revision;
}

}  // namespace nq::exp

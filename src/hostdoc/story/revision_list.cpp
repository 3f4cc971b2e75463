#include "hostdoc/story/revision_list.h"

#include <algorithm>
#include <limits>

namespace nq {
namespace {

bool IsSameRevision(const HostRevisionRecord& a, const HostRevisionRecord& b) {
  return a.kind == b.kind && a.author == b.author && a.time == b.time;
}

bool ContinuesRevision(const HostRevisionRecord* earlier, const HostRevisionRecord& later) {
  return earlier && earlier->end == later.start && IsSameRevision(*earlier, later);
}

// A range without a kind is taken out by the next compaction.
void DiscardRevision(HostRevisionRecord& range) { range.kind = HostRevisionKind::kNone; }

// Returns the range that now holds the characters of `later`.
HostRevisionRecord* JoinIfContinued(HostRevisionRecord* earlier, HostRevisionRecord& later) {
  if (!ContinuesRevision(earlier, later)) return &later;
  earlier->end = later.end;
  DiscardRevision(later);
  return earlier;
}

}  // namespace

void RevisionList::AddRevisionRange(const HostRevisionRecord& record) {
  ranges_.push_back({record, {}});
  Compact(ranges_.size() - 1);
}

void RevisionList::MergeRevisionRanges(std::span<const CharRange> cells, uint32_t level) {
  if (cells.empty()) return;
  const size_t first = FirstReaching(cells.front().first);
  size_t index = first;
  uint32_t number = 0;
  for (const CharRange& cell : cells) MergeText(index, cell, {.level = level, .cell = ++number});
  Compact(first);
}

void RevisionList::InsertRevisionRange(const HostRevisionRecord& record, RevisionPlace place) {
  const auto before = std::ranges::lower_bound(ranges_, record.start, {}, &RevisionRange::start);
  const auto index = static_cast<size_t>(before - ranges_.begin());
  for (auto inner = before; inner != ranges_.end() && inner->start < record.end; ++inner) {
    if (IsSameRevision(*inner, record)) DiscardRevision(*inner);
  }
  ranges_.insert(before, {record, place});
  Compact(index);
}

void RevisionList::Erase(const Erasure& erasure) {
  const size_t first = FirstReaching(erasure.FirstCharacter());
  for (RevisionRange& range : std::span(ranges_).subspan(first)) {
    const bool losesText = range.start != range.end || erasure.Straddles(range.start);
    range.start = erasure.MovePosition(range.start);
    range.end = erasure.MovePosition(range.end);
    if (losesText && range.start == range.end) DiscardRevision(range);
  }
  Compact(first);
}

std::vector<HostRevisionRecord> RevisionList::Settle() {
  size_t index = 0;
  MergeText(index, {1, std::numeric_limits<uint32_t>::max()}, {});
  JoinRevisionGroups();
  Compact(0);
  BumpRevisionStamps();
  return {ranges_.begin(), ranges_.end()};
}

size_t RevisionList::FirstReaching(uint32_t character) const {
  const auto found = std::ranges::lower_bound(ranges_, character, {}, &RevisionRange::reach);
  return static_cast<size_t>(found - ranges_.begin());
}

// Leaves `index` at the first range that starts behind `within`. Ranges that have a place are passed over.
void RevisionList::MergeText(size_t& index, CharRange within, RevisionPlace place) {
  HostRevisionRecord* insertion = nullptr;
  HostRevisionRecord* deletion = nullptr;
  for (; index < ranges_.size() && ranges_[index].start < within.last; ++index) {
    RevisionRange& range = ranges_[index];
    if (range.end < within.first || range.place.level != 0) continue;
    range.place = place;
    if (range.kind == HostRevisionKind::kDeletion) {
      deletion = JoinIfContinued(deletion, range);
    } else {
      insertion = JoinIfContinued(insertion, range);
      // A deletion inside a new insertion must follow it in the list, so it cannot extend an earlier one.
      if (insertion == &range) deletion = nullptr;
    }
  }
}

// Whether the range is a row that was inserted and, by the next range, deleted again.
bool RevisionList::IsPairAt(size_t index) const {
  if (index + 1 == ranges_.size()) return false;
  const RevisionRange& first = ranges_[index];
  const RevisionRange& second = ranges_[index + 1];
  return first.kind == HostRevisionKind::kInsertion && second.kind == HostRevisionKind::kDeletion &&
         first.start == second.start && first.end == second.end && first.place == second.place;
}

// Rows that were inserted or deleted together become one range.
void RevisionList::JoinRevisionGroups() {
  const auto stepAt = [this](size_t index) -> size_t { return IsPairAt(index) ? 2 : 1; };
  for (size_t i = 0; i < ranges_.size(); i += stepAt(i)) {
    RevisionRange& rows = ranges_[i];
    if (rows.place.rowCells == 0 || rows.kind == HostRevisionKind::kNone) continue;
    const bool isPair = IsPairAt(i);
    for (size_t j = i + stepAt(i); j < ranges_.size(); j += stepAt(j)) {
      RevisionRange& next = ranges_[j];
      if (next.place.level == 0 || next.start > rows.end) break;
      if (next.place != rows.place || IsPairAt(j) != isPair || !ContinuesRevision(&rows, next)) continue;
      if (isPair && JoinIfContinued(&ranges_[i + 1], ranges_[j + 1]) != &ranges_[i + 1]) continue;
      JoinIfContinued(&rows, next);
    }
  }
}

// The host tells nested revisions apart by their time.
void RevisionList::BumpRevisionStamps() {
  for (auto outer = ranges_.begin(); outer != ranges_.end(); ++outer) {
    for (auto inner = outer + 1; inner != ranges_.end() && inner->start < outer->end; ++inner) {
      if (inner->end <= outer->end && inner->time == outer->time) ++inner->time;
    }
  }
}

// Takes out the discarded ranges from an index on, and brings the reach of the others up to date.
void RevisionList::Compact(size_t from) {
  size_t kept = from;
  for (RevisionRange range : std::span(ranges_).subspan(from)) {
    if (range.kind == HostRevisionKind::kNone) continue;
    range.reach = kept == 0 ? range.end : std::max(range.end, ranges_[kept - 1].reach);
    ranges_[kept++] = range;
  }
  ranges_.resize(kept);
}

}  // namespace nq

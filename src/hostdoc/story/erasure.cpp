/*
 * Maps positions and ranges to where they lie after several ranges are erased at once, using a
 * binary search over the ranges and a running total of erased characters.
 */
#include "hostdoc/story/erasure.h"

#include <algorithm>

namespace nq {

Erasure::Erasure(std::span<const CharRange> ranges) {
  for (const CharRange& range : ranges) {
    if (range.IsEmpty()) continue;
    ranges_.push_back(range);
    // Ranges 3-4 and 8-10 give the totals 0, 2, 5.
    erasedBefore_.push_back(erasedBefore_.back() + range.Length());
  }
}

bool Erasure::Erases(uint32_t character) const {
  const size_t index = RangeReaching(character);
  return index < ranges_.size() && ranges_[index].first <= character;
}

bool Erasure::Straddles(uint32_t position) const {
  const size_t index = RangeReaching(position + 1);
  return index < ranges_.size() && ranges_[index].first <= position;
}

uint32_t Erasure::MovePosition(uint32_t position) const {
  const size_t index = RangeReaching(position + 1);
  // With those ranges, position 9 lies within 8-10, is pulled back to 7 and becomes 5.
  if (index < ranges_.size()) position = std::min(position, ranges_[index].first - 1);
  return position - erasedBefore_[index];
}

CharRange Erasure::MoveRange(CharRange range) const {
  return {MovePosition(range.first - 1) + 1, MovePosition(range.last)};
}

size_t Erasure::ApplyTo(std::span<char16_t> text) const {
  if (IsEmpty()) return text.size();
  auto out = text.begin() + (FirstCharacter() - 1);
  for (size_t i = 0; i < ranges_.size(); ++i) {
    const auto keptEnd = i + 1 < ranges_.size() ? text.begin() + (ranges_[i + 1].first - 1) : text.end();
    // Each kept stretch moves towards the front, so copying forwards does not overwrite characters
    // still to be read.
    out = std::copy(text.begin() + ranges_[i].last, keptEnd, out);
  }
  return static_cast<size_t>(out - text.begin());
}

size_t Erasure::RangeReaching(uint32_t character) const {
  const auto found = std::ranges::lower_bound(ranges_, character, {}, &CharRange::last);
  return static_cast<size_t>(found - ranges_.begin());
}

}  // namespace nq

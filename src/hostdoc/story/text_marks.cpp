/*
 * Keeps a running maximum beside each position, so that an erase can walk back from the newest
 * mark and stop early.
 */
#include "hostdoc/story/text_marks.h"

#include <algorithm>

namespace nq {

TextMarks::Id TextMarks::Add(uint32_t position) {
  // Positions 5, 40 and 12 get the reaches 5, 40 and 40, so an erase from 20 passes over 12 and
  // still finds 40.
  const uint32_t reach = marks_.empty() ? position : std::max(position, marks_.back().reach);
  marks_.push_back({.position = position, .reach = reach});
  return static_cast<Id>(marks_.size() - 1);
}

void TextMarks::Erase(const Erasure& erasure) {
  for (auto mark = marks_.rbegin(); mark != marks_.rend() && mark->reach >= erasure.FirstCharacter();
       ++mark) {
    if (erasure.Straddles(mark->position)) mark->swallowed = true;
    mark->position = erasure.MovePosition(mark->position);
    mark->reach = erasure.MovePosition(mark->reach);
  }
}

}  // namespace nq

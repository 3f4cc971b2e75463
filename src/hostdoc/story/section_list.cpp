/*
 * Records where sections start and end, in the order they are begun. Erase walks them from the
 * back and stops at the one that starts before the erased text, since those in front of it keep
 * their places.
 */
#include "hostdoc/story/section_list.h"

#include "core/error.h"
#include "core/reversed.h"

namespace nq {

void SectionList::Begin(uint32_t number, uint32_t position) {
  sections_.push_back({.section = number, .first = position + 1});
}

void SectionList::End(uint32_t position) {
  if (!sections_.empty()) sections_.back().last = position;
}

void SectionList::Erase(const Erasure& erasure) {
  for (SectionRange& section : Reversed(sections_)) {
    // The end moves before the early return, because the section in which the erasure begins can
    // get shorter too.
    section.last = erasure.MovePosition(section.last);
    const uint32_t start = section.first - 1;
    if (start < erasure.FirstCharacter()) return;
    if (erasure.Straddles(start)) ThrowError(ErrorCode::kFailure);
    section.first = erasure.MovePosition(start) + 1;
  }
}

}  // namespace nq

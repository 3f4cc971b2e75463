/*
 * Builds the paragraphs of a story as character ranges, each with one use of a pooled format.
 * Adding and reformatting acquire a use, reformatting and erasing give one back, so the pool's
 * counts follow the list.
 */
#include "hostdoc/story/paragraph_list.h"

#include <algorithm>
#include <utility>

namespace nq {

size_t ParagraphList::FirstReaching(uint32_t character) const {
  const auto found = std::ranges::lower_bound(paragraphs_, character, {}, &BlockParagraph::last);
  return static_cast<size_t>(found - paragraphs_.begin());
}

void ParagraphList::Add(uint16_t style, const HostParaFormatEx& format, uint32_t last) {
  paragraphs_.push_back(
      {.first = End() + 1, .last = last, .format = formats_.Acquire(format), .style = style});
}

void ParagraphList::ReformatLast(const HostParaFormatEx& format) {
  BlockParagraph& last = paragraphs_.back();
  // The new format is acquired first, so that an unchanged one keeps a user throughout. The list
  // must not be empty.
  const uint32_t previous = std::exchange(last.format, formats_.Acquire(format));
  formats_.Release(previous);
}

void ParagraphList::Erase(const Erasure& erasure) {
  size_t kept = FirstReaching(erasure.FirstCharacter());
  for (size_t i = kept; i < paragraphs_.size(); ++i) {
    BlockParagraph paragraph = paragraphs_[i];
    if (erasure.Erases(paragraph.last)) {
      formats_.Release(paragraph.format);
      continue;
    }
    // The start comes from the kept paragraph before, whose end has already moved: with 1 to 5 and
    // 6 to 10, losing 4 to 6 leaves one paragraph that starts at 1.
    paragraph.first = kept == 0 ? 1 : paragraphs_[kept - 1].last + 1;
    paragraph.last = erasure.MovePosition(paragraph.last);
    paragraphs_[kept++] = paragraph;
  }
  paragraphs_.resize(kept);
}

HostParaFormatEx TerminalFormat(HostParaFormatEx previous) {
  previous.border = {};
  previous.numbering = {};
  return previous;
}

}  // namespace nq

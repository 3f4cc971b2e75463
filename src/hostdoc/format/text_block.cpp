/*
 * Finds the text and font of a run and the paragraph at a position.
 */
#include "hostdoc/format/text_block.h"

#include <algorithm>

namespace nq {

std::u16string_view HostTextBlock::TextOf(const BlockRun& run) const {
  if (run.first == 0 || run.first > Length()) return {};
  // The final NUL is left out, and substr cuts a run that goes too far: in 10 characters, first 9
  // with length 5 gives two.
  return std::u16string_view(text.data(), Length()).substr(run.first - 1, run.length);
}

const HostFontRecord& HostTextBlock::FontOf(const BlockRun& run) const {
  // Static, because a reference to it is returned.
  static constexpr HostFontRecord kBlank;
  return run.font >= 1 && run.font <= fonts.size() ? fonts[run.font - 1] : kBlank;
}

const BlockParagraph* HostTextBlock::ParagraphAt(uint32_t position) const {
  // Relies on ascending ends: with paragraphs ending at 5 and 9, position 6 finds the second.
  const auto found = std::ranges::lower_bound(paragraphs, position, {}, &BlockParagraph::last);
  return found == paragraphs.end() ? nullptr : &*found;
}

}  // namespace nq

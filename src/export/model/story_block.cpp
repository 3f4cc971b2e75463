#include "export/model/story_block.h"

#include <utility>

namespace nq::exp {
namespace {

/// The final NUL ends a paragraph only at the end of the story, or when there is text before it.
std::vector<BlockParagraph> WrittenParagraphs(const HostBlockView& view) {
  std::vector<BlockParagraph> paragraphs(view.paragraphs.begin(), view.paragraphs.end() - 1);
  std::erase_if(paragraphs, [](const BlockParagraph& paragraph) { return paragraph.first > paragraph.last; });
  if (view.isLast || paragraphs.empty() || paragraphs.back().last < view.Length()) {
    paragraphs.emplace_back(view.paragraphs.back()).last = view.Length() + 1;
  }
  return paragraphs;
}

/// A section that ends inside a table takes the rest of it, and sections that lie wholly in that rest are
/// gone. One that goes on in the next block stays, since its text there still needs its pages and headers.
std::vector<SectionEnd> MarkSectionsInTable(std::span<const SectionEnd> ends,
                                            std::span<const CTable> tables) {
  std::vector<SectionEnd> moved;
  uint32_t takenUpTo = 0;
  for (SectionEnd end : ends) {
    if (takenUpTo != 0 && end.last <= takenUpTo) continue;
    if (const CTable* table = FindTableAtPosition(tables, end.last).Inside())
      takenUpTo = end.last = table->Last();
    moved.push_back(end);
  }
  return moved;
}

}  // namespace

StoryBlock BuildStoryBlock(const HostBlockChain& story, HostBlockChain::Block held,
                           std::span<const SectionEnd> sectionEnds) {
  const HostBlockView& view = *held;
  std::vector<uint32_t> lastCharacters;
  for (const SectionEnd& end : sectionEnds) lastCharacters.push_back(end.last);

  StoryBlock block{.story = story,
                   .held = std::move(held),
                   .view = view,
                   .paragraphs = WrittenParagraphs(view),
                   .runs = BuildStoryRuns(view),
                   .tables = BuildExportTables(view, lastCharacters)};
  block.fields = CollectFieldRecords(story, view, block.runs);
  block.sectionEnds = MarkSectionsInTable(sectionEnds, block.tables);
  return block;
}

}  // namespace nq::exp

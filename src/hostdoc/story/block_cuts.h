// Where a story is cut, so that each of its blocks stays within the host's 16-bit positions.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "hostdoc/story/story_content.h"

namespace nq {

/// A block must end with a paragraph mark before its NUL.
enum class BlockEnding {
  kParagraphMark,
  kLineBreak,  // which becomes the mark
  kAddedMark,
  kStoryEnd,  // the story's own NUL
};

struct BlockCut {
  uint32_t last = 0;  // the last character of the story that the block takes
  BlockEnding ending = BlockEnding::kParagraphMark;
};

/// The ends of all blocks: between table rows or at paragraph ends outside fields wherever that is possible.
/// A block also ends before more bookmarks than the host can count, where a paragraph ends in time. Fails
/// with 9 for a row that no block can hold.
std::vector<BlockCut> ChooseCuts(const StoryContent& story, std::span<const HostBookmarkRecord> bookmarks);

/// The end of as many whole paragraphs and rows as one block holds; 0 when not even the first fits.
BlockCut ChooseTruncation(const StoryContent& story);

}  // namespace nq

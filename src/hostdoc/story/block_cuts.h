// Where a story is cut, so that each of its blocks stays within the host's 16-bit positions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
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

/// A block counts its bookmarks in 16 bits.
inline constexpr size_t kMostBlockBookmarks = std::numeric_limits<uint16_t>::max();

/// Whether a bookmark at `position`, the characters before it, lies in the block that `cut` ends. At a cut
/// that adds a mark it lies after that mark, in the next block, where a range that starts there begins too.
constexpr bool HoldsBookmarkAt(BlockCut cut, uint32_t position) {
  return cut.ending == BlockEnding::kAddedMark ? position < cut.last : position <= cut.last;
}

/// The ends of all blocks: between table rows or at paragraph ends outside fields wherever that is possible.
/// A block also ends before more bookmarks than the host can count, where a paragraph ends in time. Fails
/// with 9 for a row that no block can hold.
std::vector<BlockCut> ChooseCuts(const StoryContent& story, std::span<const HostBookmarkRecord> bookmarks);

/// The end of as many whole paragraphs and rows as one block holds; 0 when not even the first fits.
BlockCut ChooseTruncation(const StoryContent& story);

}  // namespace nq

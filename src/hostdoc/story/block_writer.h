// Slices a finished story into the host's text blocks.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "hostdoc/block/tblock.h"
#include "hostdoc/story/block_cuts.h"
#include "hostdoc/story/story_content.h"

namespace nq {

/// Hands out ranges, which are in the order of their starts, block by block. One that spans a cut is divided.
template <typename Range>
class RangeSlicer {
 public:
  explicit RangeSlicer(std::span<const Range> ranges) : ahead_(ranges) {}

  /// The parts between two story positions, counted from the first.
  std::vector<Range> Take(uint32_t from, uint32_t to) {
    for (; !ahead_.empty() && ahead_.front().start < to; ahead_ = ahead_.subspan(1))
      open_.push_back(ahead_.front());
    std::vector<Range> parts = open_;
    for (Range& part : parts) {
      part.start = std::max(part.start, from) - from;
      part.end = std::clamp(part.end, from, to) - from;
    }
    std::erase_if(open_, [to](const Range& range) { return range.end <= to; });
    return parts;
  }

 private:
  std::span<const Range> ahead_;
  std::vector<Range> open_;
};

/// Each list is walked once, however many blocks there are. A block gets positions, format indices and string
/// ids of its own, and only the formats, strings and field records that it uses.
class BlockWriter {
 public:
  BlockWriter(const StoryContent& story, const SettledRanges& ranges, const StoryNames& names);

  /// The block from the previous cut to this one. Named ranges are only for a story of one block.
  std::shared_ptr<TBlock> WriteBlockToHost(BlockCut cut);
  /// In place of a story of which nothing fits: its first formats without any text.
  std::shared_ptr<TBlock> WriteEmptyBlock() const;

 private:
  void WriteText(BlockCut cut, TBlock& block) const;
  void WriteParagraphs(BlockCut cut, TBlock& block) const;
  void WriteRuns(BlockCut cut, TBlock& block);
  void WriteFieldData(const HostRunField& field, TBlock& block) const;
  void WriteSections(BlockCut cut, TBlock& block);
  void WriteRanges(BlockCut cut, TBlock& block);
  void WriteTables(BlockCut cut, TBlock& block);
  void WriteBookmarks(BlockCut cut, TBlock& block);

  const StoryContent& story_;
  const SettledRanges& ranges_;
  const StoryNames& names_;
  uint32_t offset_ = 0;      // the story's characters that earlier blocks took
  uint32_t addedMarks_ = 0;  // and the paragraph marks that were added to them
  uint32_t previousFieldId_ = 0;
  uint32_t fieldNumber_ = 0;

  // What is still to be written.
  std::span<const BlockRun> runs_;
  std::span<const SectionRange> sections_;
  std::span<const StoryTable> tables_;
  std::span<const InlineObject> objects_;
  std::span<const AnchoredShape> shapes_;
  std::span<const HostBookmarkRecord> bookmarks_;
  RangeSlicer<HostRangeRecord> permissions_;
  RangeSlicer<HostRevisionRecord> revisions_;
  RangeSlicer<HostFieldRecord> fieldRecords_;
};

}  // namespace nq

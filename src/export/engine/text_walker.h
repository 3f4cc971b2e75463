// Walks the characters of a block and writes what stands within paragraphs: runs, fields, markers and
// objects.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "export/engine/story_state.h"
#include "export/model/story_block.h"

namespace nq::exp {

class TextWalker {
 public:
  TextWalker(const StoryBlock& block, StoryState& out) : block_(block), out_(out) {}

  /// Of the next character.
  uint32_t Position() const { return position_; }
  /// The characters of the story before it.
  uint32_t StoryPosition() const { return block_.view.storyOffset + position_ - 1; }

  void WriteCharactersBefore(uint32_t end);
  /// Writes what is due before a paragraph's mark, and steps over the mark.
  void PassParagraphMark();
  void EndFieldUnlessContinued();

 private:
  void WriteWhatIsDue();
  void OpenControlAndWriteMarkers();
  void EnterRun(size_t index);
  void EndField();
  /// A stretch holds nothing but text and objects of one run.
  uint32_t FindStretchEnd(uint32_t end) const;
  void WriteStretch(uint32_t end);
  void WriteObject();
  bool SplitsSurrogatePair(uint32_t position) const;

  const StoryBlock& block_;
  StoryState& out_;
  uint32_t position_ = 1;
  size_t nextRun_ = 0;
  size_t nextSpan_ = 0;
  size_t nextObject_ = 0;
  const FieldSpan* span_ = nullptr;
};

}  // namespace nq::exp

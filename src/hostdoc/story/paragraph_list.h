// The paragraphs of a story that is being built, and their formats.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "hostdoc/format/paragraph_record.h"
#include "hostdoc/story/counted_pool.h"
#include "hostdoc/story/erasure.h"

namespace nq {

/// Paragraphs follow one another without gaps from the first character on.
class ParagraphList {
 public:
  std::span<const BlockParagraph> All() const { return paragraphs_; }
  bool IsEmpty() const { return paragraphs_.empty(); }
  /// The last character of the last paragraph.
  uint32_t End() const { return paragraphs_.empty() ? 0 : paragraphs_.back().last; }
  const CountedPool<HostParaFormatEx>& Formats() const { return formats_; }
  /// The index of the first paragraph that ends at or after the character.
  size_t FirstReaching(uint32_t character) const;

  void Add(uint16_t style, const HostParaFormatEx& format, uint32_t last);
  void ReformatLast(const HostParaFormatEx& format);
  /// A paragraph that loses its mark leaves the rest of its text to the next one.
  void Erase(const Erasure& erasure);

 private:
  std::vector<BlockParagraph> paragraphs_;
  CountedPool<HostParaFormatEx> formats_;
};

/// The format of the paragraph that holds a block's final NUL: that of the one before, without border and
/// numbering.
HostParaFormatEx TerminalFormat(HostParaFormatEx previous);

}  // namespace nq

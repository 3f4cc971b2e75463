// Building small host documents, as a host would hand them to the export.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "hostdoc/block/assembly.h"

namespace nq::test {

/// What takes a piece of the text means its first occurrence, and throws when there is none.
class TestBlock : public TBlock {
 public:
  /// One run in Arial of 12 points, and a paragraph for each line.
  explicit TestBlock(std::u16string_view content);

  /// 1-based.
  uint32_t PositionOf(std::u16string_view part) const;
  /// A record of this type over the piece.
  template <class Range>
  Range RangeOver(std::u16string_view part) const {
    Range range;
    range.start = PositionOf(part) - 1;
    range.end = range.start + static_cast<uint32_t>(part.size());
    return range;
  }

  // These give the piece a run, a font or a paragraph format of its own, which is valid until the next call.
  BlockRun& OwnRun(std::u16string_view part);
  HostFontRecord& OwnFont(std::u16string_view part);
  HostParaFormatEx& OwnFormat(std::u16string_view part);
  BlockParagraph& ParagraphOf(std::u16string_view part);

  /// Makes the piece a field, with a data record if its kind has one.
  HostRunField& AddField(std::u16string_view part, HostFieldKind kind, Bytes payload = {},
                         uint32_t value = 0);
  void AddRevision(std::u16string_view part, HostRevisionKind kind, std::u16string_view author = {},
                   uint64_t time = 0);
  /// The cells' texts follow each other, row by row and each with its paragraph mark; one may be empty. All
  /// cells are 1000 twips wide and have the format `format`.
  HostTable& AddTable(uint32_t columns, const std::vector<std::u16string_view>& cells,
                      const HostCellFormat& format = {});

 private:
  /// Returns the index of the run that starts there.
  size_t SplitRunAt(uint32_t position);

  uint32_t lastFieldId_ = 0;
};

class HostDocument {
 public:
  explicit HostDocument(std::u16string_view text) { AddBlock(text); }

  /// The text of the block before it should end in a paragraph mark.
  TestBlock& AddBlock(std::u16string_view text);
  TestBlock& Block(size_t index = 0) { return static_cast<TestBlock&>(*blocks_.at(index)); }

  /// A section that takes the text up to the end of `lastPart` in the last block, or all that is left. Valid
  /// until the next call.
  HostSection& AddSection(std::u16string_view lastPart = {});
  /// Returns the style's number.
  uint16_t AddStyle(std::u16string_view name, HostStyleType type = HostStyleType::kParagraph);

  Bytes Save() const { return BuildHostDocument(blocks_, data, sections); }

  CDocData data;
  std::vector<HostSection> sections;

 private:
  TBlockList blocks_;
};

/// For a header or footer.
std::shared_ptr<TestBlock> MakeBlock(std::u16string_view text);

}  // namespace nq::test

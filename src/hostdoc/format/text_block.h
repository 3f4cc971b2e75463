// A text block: up to 65535 characters of a story with all their formats, records and objects.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/bytes.h"
#include "hostdoc/format/font_record.h"
#include "hostdoc/format/host_text.h"
#include "hostdoc/format/object_record.h"
#include "hostdoc/format/paragraph_record.h"
#include "hostdoc/format/range_records.h"
#include "hostdoc/format/run_record.h"
#include "hostdoc/format/string_list.h"
#include "hostdoc/format/table_record.h"

namespace nq {

/// Which of the optional sections a block has that complete its fonts, runs, paragraphs and paragraph
/// formats.
struct HostBlockExtensions {
  bool fonts = true;
  bool numbering = true;
  bool runs = true;
  bool paragraphs = true;
  bool tabLeaders = true;
};

/// In a block that was read there is at least one run, font, paragraph and format; runs and paragraphs are in
/// text order; every position lies within the text; and every index of a paragraph format or a cell format is
/// valid.
struct HostTextBlock {
  std::u16string text;       // with the final NUL
  uint32_t storyOffset = 0;  // the characters of the story's earlier blocks; not stored
  HostBlockExtensions extensions;

  std::vector<BlockRun> runs;
  std::vector<HostFontRecord> fonts;
  std::vector<BlockParagraph> paragraphs;
  std::vector<HostParaFormatEx> paraFormats;
  std::vector<HostRecord> records;  // those of the group kNone first
  std::vector<HostObject> objects;  // one for each object character
  std::vector<HostObject> anchoredObjects;
  std::vector<HostTable> tables;  // read from all three table sections, in their order
  std::vector<HostCellFormat> cellFormats;
  std::vector<SectionRange> sections;
  std::vector<HostRangeRecord> namedRanges;
  std::vector<HostRangeRecord> permissions;
  std::vector<HostRevisionRecord> revisions;
  std::vector<HostBookmarkRecord> bookmarks;
  std::vector<HostFieldRecord> fieldRecords;
  HostStringList strings;

  /// The number of characters without the final NUL.
  uint32_t Length() const { return text.empty() ? 0 : static_cast<uint32_t>(text.size() - 1); }
  /// The story offset after the block's last character.
  uint32_t StoryEnd() const { return storyOffset + Length(); }
  /// The character at a 1-based position; NUL outside the text.
  char16_t CharAt(uint32_t position) const { return position - 1 < text.size() ? text[position - 1] : u'\0'; }
  std::u16string_view TextOf(const BlockRun& run) const;

  /// A blank font when the run names none of the block's.
  const HostFontRecord& FontOf(const BlockRun& run) const;
  const HostParaFormatEx& FormatOf(const BlockParagraph& paragraph) const {
    return paraFormats[paragraph.format - 1];
  }
  const HostCellFormat& FormatOf(const HostCellRecord& cell) const { return cellFormats[cell.format - 1]; }
  /// The first paragraph that ends at or after the position; null when there is none.
  const BlockParagraph* ParagraphAt(uint32_t position) const;

  /// Fails with 1 for a block without runs, fonts, paragraphs or formats, with 9 for 8-bit text that does not
  /// convert to the length of its paragraphs, and with 2 for any other damage. Objects borrow from the input.
  static HostTextBlock Read(ByteReader& in);
  /// Fails with 9 when a count, position or id does not fit its field.
  void Write(ByteWriter& out) const;
};

}  // namespace nq

// The values that hold for a whole story: page, title, location, styles, and the ranges that span its blocks.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "core/color.h"
#include "core/sides.h"
#include "hostdoc/format/range_records.h"
#include "hostdoc/format/string_list.h"
#include "hostdoc/format/style_record.h"

namespace nq {

class CStringPool;

/// The main text has one, and so has every text frame. Lengths are twips.
struct CDocData {
  uint32_t pageWidth = 12240;
  uint32_t pageHeight = 15840;
  Sides<int16_t> margins{1800, 1440, 1800, 1440};  // of a text frame: its insets
  Color background = Color::kNoBackground;         // of a text frame: its fill
  uint16_t borderWidth = 0;                        // of a text frame
  std::u16string title;                            // title and path are cut to 32766 characters when written
  std::u16string path;
  std::vector<HostStyleRecord> styles;
  HostStringList strings;
  std::vector<HostRangeRecord> ranges;  // in story positions

  /// Takes ranges whose names are ids of `names`, and gives them ids of `strings`.
  void SetRanges(std::span<const HostRangeRecord> source, const CStringPool& names);
  /// Keep the ranges on their text when the character at a story position (1-based) comes or goes.
  void InsertChar(uint32_t position);
  void DeleteChar(uint32_t position);

  /// Nothing when the sizes in the header do not add up. Fails with 9 for a damaged style or string list and
  /// with 2 for damaged ranges. `record` is what follows the size word.
  static std::optional<CDocData> Read(ByteView record);
  /// Writes the record without its size word.
  void Write(ByteWriter& out) const;

  bool operator==(const CDocData&) const = default;
};

}  // namespace nq

// The header of a text block and the flags of the sections behind it, shared by its reader and its writer.
#pragma once

#include <cstdint>

#include "core/flags.h"
#include "hostdoc/format/record_codec.h"

namespace nq {

/// Any other character kind means 8-bit text.
inline constexpr uint16_t kUtf16Text = 2;

/// The first flag word: which optional sections follow, in this order.
enum class BlockSection : uint16_t {
  kFontExtensions = 0x0001,
  kCodePage = 0x0002,
  kNumbering = 0x0004,
  kRunExtensions = 0x0008,
  kParagraphExtensions = 0x0010,
  kFurtherTables = 0x0020,
  kAnchoredObjects = 0x0040,
  kSections = 0x0080,
  kStrings = 0x0100,
  kObjectSizes = 0x0200,
  kCellFormatExtensions = 0x0400,
  kCellTables = 0x0800,
  kNamedRanges = 0x1000,
  kPermissions = 0x2000,
  kRevisions = 0x4000,
  kSecondWord = 0x8000,
};

/// The second flag word, and the sections behind it.
enum class LateBlockSection : uint16_t {
  kCellExtensions = 0x01,
  kFurtherRecords = 0x02,
  kBookmarks = 0x04,
  kTabLeaders = 0x08,
  kFieldRecords = 0x10,
};

/// What follows the size word: the counts of the sections that have no count of their own.
struct BlockHeader {
  size_t runs = 0;
  size_t fonts = 0;
  size_t paragraphs = 0;
  size_t paraFormats = 0;
  size_t objects = 0;
  size_t plainTables = 0;
  size_t cellFormats = 0;
  size_t records = 0;
  Flags<BlockSection> sections;
};

inline constexpr auto kBlockHeaderLayout = [](auto codec, auto& header) {
  codec(As<uint16_t>(header.runs), As<uint16_t>(header.fonts), As<uint16_t>(header.paragraphs),
        As<uint16_t>(header.paraFormats), As<uint16_t>(header.objects), As<uint16_t>(header.plainTables),
        As<uint16_t>(header.cellFormats), As<uint16_t>(header.records), header.sections);
};

}  // namespace nq

// The records that mark a stretch or a point of the text. A `start` counts the characters before the range
// and an `end` is its last character, so the range covers start + 1..end.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/bytes.h"
#include "core/flags.h"

namespace nq {

/// The characters first..last (1-based) that a block gives to one section.
struct SectionRange {
  uint32_t section = 0;  // 1-based
  uint32_t first = 0;
  uint32_t last = 0;

  static SectionRange Read(ByteReader& in);
  void Write(ByteWriter& out) const;

  bool operator==(const SectionRange&) const = default;
};

enum class HostRangeKind : uint16_t { kNamed = 1, kPermission = 10 };

/// A named range, or a range that one editor may change in a protected document.
struct HostRangeRecord {
  uint32_t start = 0;
  uint32_t end = 0;
  HostRangeKind kind = HostRangeKind::kNamed;
  uint32_t name = 0;  // string id of the range's name or of the editor
  uint16_t tag = 0;   // the host's own; the pieces of a range that spans blocks share it

  static HostRangeRecord Read(ByteReader& in);
  void Write(ByteWriter& out) const;

  bool operator==(const HostRangeRecord&) const = default;
};

enum class HostRevisionKind : uint16_t { kNone = 0, kInsertion = 0x1000, kDeletion = 0x2000 };

struct HostRevisionRecord {
  uint32_t start = 0;
  uint32_t end = 0;
  HostRevisionKind kind = HostRevisionKind::kNone;
  uint32_t author = 0;  // string id
  uint64_t time = 0;    // a FILETIME

  static HostRevisionRecord Read(ByteReader& in);
  void Write(ByteWriter& out) const;

  bool operator==(const HostRevisionRecord&) const = default;
};

/// Whether this is the name that stands for "no author".
bool IsUnknownName(std::u16string_view author);

enum class HostBookmarkFlag : uint16_t { kTocTarget = 0x100 };

struct HostBookmarkRecord {
  uint32_t position = 0;  // the characters before it
  Flags<HostBookmarkFlag> flags;
  uint32_t name = 0;  // string id

  static HostBookmarkRecord Read(ByteReader& in);
  void Write(ByteWriter& out) const;

  bool operator==(const HostBookmarkRecord&) const = default;
};

enum class HostTocFlag : uint16_t { kHyperlinks = 0x1, kPageNumbers = 0x2, kPageNumbersAtTab = 0x4 };

/// A field that spans paragraphs and holds other fields: a table of contents.
struct HostFieldRecord {
  uint32_t start = 0;
  uint32_t end = 0;  // 0 when the field was never ended
  uint32_t id = 0;
  uint8_t firstLevel = 1;
  uint8_t lastLevel = 9;
  Flags<HostTocFlag> flags;
  uint32_t name = 0;  // string id of the heading

  static HostFieldRecord Read(ByteReader& in);
  void Write(ByteWriter& out) const;

  bool operator==(const HostFieldRecord&) const = default;
};

/// Keeps ranges on their text when a character is inserted at `position`.
template <typename Range>
void GrowRanges(std::vector<Range>& ranges, uint32_t position) {
  for (Range& range : ranges) {
    if (range.end >= position) ++range.end;
    if (range.start >= position) ++range.start;
  }
}

/// Keeps ranges on their text when the character at `position` is deleted; one that held nothing else goes
/// with it.
template <typename Range>
void ShrinkRanges(std::vector<Range>& ranges, uint32_t position) {
  std::erase_if(ranges,
                [&](const Range& range) { return range.start + 1 == position && range.end == position; });
  for (Range& range : ranges) {
    if (range.end >= position) --range.end;
    if (range.start >= position) --range.start;
  }
}

}  // namespace nq

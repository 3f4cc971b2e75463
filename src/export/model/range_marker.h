// What the host keeps beside the text and the package has within it: bookmarks, editable ranges, and the
// fields of a table of contents.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nq::exp {

/// Among markers that tie otherwise, this is their order.
enum class MarkerKind : uint8_t {
  kBookmark,
  kTocBookmark,

  kTocControlStart,
  kPermStart,
  kBookmarkStart,
  kTocBegin,
  kPageRefBegin,

  kPageRefEnd,
  kTocEnd,
  kBookmarkEnd,
  kPermEnd,
  kTocControlEnd,
};

/// Where a marker may be written.
enum class MarkerPhase : uint8_t { kAmongRuns, kAnywhere, kBetweenParagraphs };

MarkerPhase PhaseOf(MarkerKind kind);
constexpr bool IsBookmarkPoint(MarkerKind kind) { return kind <= MarkerKind::kTocBookmark; }

struct RangeMarker {
  uint32_t position = 0;  // the characters of the story before it
  MarkerKind kind = MarkerKind::kBookmark;
  uint32_t id = 0;
  std::u16string text;  // of a point or a start: a bookmark's name, an editor, or a field's instruction
};

/// A point, or a start with its end.
struct MarkedRange {
  MarkerKind kind = MarkerKind::kBookmark;
  uint32_t start = 0;
  uint32_t end = 0;
  uint32_t id = 0;
  std::u16string text;
};

/// In the order of writing. At one position ends come before points and points before starts, and ranges
/// nest.
std::vector<RangeMarker> OrderRangeMarkers(std::vector<MarkedRange> ranges);

}  // namespace nq::exp

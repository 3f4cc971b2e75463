/*
 * Splits marked ranges into start and end markers and puts them in the order in which they are
 * written. AddRankedMarkers gives each marker a rank of position, class, nesting key and kind, and
 * OrderRangeMarkers sorts by it. Bookmark points yield one marker, the other ranges two.
 */
#include "export/model/range_marker.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace nq::exp {
namespace {

// The order of the values is the sort order at one position: a range that ends at 5 closes before
// another opens there.
enum class RangeMarkerClass : uint8_t { kEnd, kPoint, kStart };

struct RankedMarker {
  std::tuple<uint32_t, RangeMarkerClass, int64_t, MarkerKind> rank;
  RangeMarker marker;
};

MarkerKind EndKindOf(MarkerKind start) {
  switch (start) {
    case MarkerKind::kTocControlStart: return MarkerKind::kTocControlEnd;
    case MarkerKind::kPermStart: return MarkerKind::kPermEnd;
    case MarkerKind::kTocBegin: return MarkerKind::kTocEnd;
    case MarkerKind::kPageRefBegin: return MarkerKind::kPageRefEnd;
    default: return MarkerKind::kBookmarkEnd;
  }
}

void AddRankedMarkers(MarkedRange range, std::vector<RankedMarker>& ranked) {
  RangeMarker start{range.start, range.kind, range.id, std::move(range.text)};
  if (IsBookmarkPoint(range.kind)) {
    ranked.push_back({{range.start, RangeMarkerClass::kPoint, 0, range.kind}, std::move(start)});
    return;
  }
  // An end before the start is moved up to it, which makes the range empty.
  const RangeMarker end{std::max(range.start, range.end), EndKindOf(range.kind), range.id, {}};
  // The negated end opens the longer range first: of 3 to 9 and 3 to 5, the keys are -9 and -5.
  // Ends use the negated start, so 6 to 9 closes before 3 to 9.
  ranked.push_back(
      {{range.start, RangeMarkerClass::kStart, -int64_t{end.position}, range.kind}, std::move(start)});
  // The end of an empty range shares the rank of its start, which keeps it behind that.
  RankedMarker rankedEnd{ranked.back().rank, end};
  if (end.position > range.start) {
    rankedEnd.rank = {end.position, RangeMarkerClass::kEnd, -int64_t{range.start}, end.kind};
  }
  ranked.push_back(std::move(rankedEnd));
}

}  // namespace

MarkerPhase PhaseOf(MarkerKind kind) {
  switch (kind) {
    case MarkerKind::kTocControlStart:
    case MarkerKind::kTocControlEnd: return MarkerPhase::kBetweenParagraphs;
    case MarkerKind::kTocBegin:
    case MarkerKind::kTocEnd:
    case MarkerKind::kPageRefBegin:
    case MarkerKind::kPageRefEnd: return MarkerPhase::kAmongRuns;
    default: return MarkerPhase::kAnywhere;
  }
}

std::vector<RangeMarker> OrderRangeMarkers(std::vector<MarkedRange> ranges) {
  std::vector<RankedMarker> ranked;
  for (MarkedRange& range : ranges) AddRankedMarkers(std::move(range), ranked);
  // The sort must be stable, as the two markers of an empty range have equal ranks and only their
  // insertion order keeps the start in front.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const RankedMarker& a, const RankedMarker& b) { return a.rank < b.rank; });

  std::vector<RangeMarker> markers;
  markers.reserve(ranked.size());
  for (RankedMarker& entry : ranked) markers.push_back(std::move(entry.marker));
  return markers;
}

}  // namespace nq::exp

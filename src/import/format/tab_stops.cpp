/*
 * Reads tab stops from elements and keeps them in lists sorted by position. The two readers yield
 * a stop only when its position is valid, and the two list functions find its place by binary
 * search. That search relies on the order and the single stop per position which the insertions
 * keep up.
 */
#include "import/format/tab_stops.h"

#include <algorithm>

#include "core/measures.h"
#include "core/word_values.h"
#include "import/format/attribute_values.h"
#include "import/sax/element.h"

namespace nq {
namespace {

// Word allows 64 stops and the host shows the first 14. The bound keeps formats cheap to copy whatever the
// input.
constexpr size_t kMaxTabStops = 128;

// Gives `end()` when all stops lie before the position, and otherwise perhaps a stop beyond it, so
// callers compare the position as well.
TabStops::iterator FirstStopFrom(TabStops& stops, int32_t position) {
  return std::partition_point(stops.begin(), stops.end(),
                              [position](const TabStop& stop) { return stop.position < position; });
}

}  // namespace

std::optional<TabStop> ReadTabStop(const Element& element) {
  // Starts as a stop that is refused below, so that a missing kind drops the element; a missing
  // position stays 0 and does the same.
  TabStop stop{.kind = TabJc::bar};
  for (const Attribute& attribute : element.Attributes()) {
    switch (attribute.WordName()) {
      case At::pos: AssignIfGiven(stop.position, ParseSignedTwipsMeasure(attribute.value)); break;
      case At::val: AssignIfGiven(stop.kind, ParseName<TabJc>(attribute.value)); break;
      case At::leader: AssignIfGiven(stop.leader, ParseName<TabLeader>(attribute.value)); break;
      default: break;
    }
  }
  if (stop.kind == TabJc::bar || !IsValidTabPosition(stop.position)) return std::nullopt;
  return stop;
}

std::optional<TabStop> PositionalTabStop(const Element& ptab, int32_t start, int32_t end, int32_t textWidth) {
  const auto alignment = ParseName<PTabAlignment>(ptab.FindWordAttribute(At::alignment).value_or(u""));
  // A missing or unknown alignment is treated like `left`.
  if (!alignment || *alignment == PTabAlignment::left) return std::nullopt;

  const bool fromIndents = ParseName<PTabRelativeTo>(ptab.FindWordAttribute(At::relativeTo).value_or(u"")) ==
                           PTabRelativeTo::indent;
  const int64_t left = fromIndents ? start : 0;
  // Widened before the subtraction, which could overflow in 32 bits.
  const int64_t right = fromIndents ? int64_t{textWidth} - end : textWidth;
  TabStop stop{.kind = *alignment == PTabAlignment::center ? TabJc::center : TabJc::right};
  // With a text width of 9000 and indents of 720 and 360, the centre is (720 + 8640) / 2 = 4680
  // and the right stop 8640.
  const int64_t position = stop.kind == TabJc::center ? (left + right) / 2 : right;
  if (!IsValidTabPosition(position)) return std::nullopt;
  stop.position = static_cast<int32_t>(position);
  AssignIfGiven(stop.leader, ParseName<TabLeader>(ptab.FindWordAttribute(At::leader).value_or(u"")));
  return stop;
}

void SetTabStop(TabStops& stops, const TabStop& stop) {
  if (stop.kind != TabJc::clear) return RecordTabStop(stops, stop);

  const auto place = FirstStopFrom(stops, stop.position);
  if (place != stops.end() && place->position == stop.position) stops.erase(place);
}

void RecordTabStop(TabStops& changes, const TabStop& stop) {
  const auto place = FirstStopFrom(changes, stop.position);
  if (place != changes.end() && place->position == stop.position) {
    *place = stop;
    return;
  }
  changes.insert(place, stop);
  // The stop furthest right gives way, which may be the new one. One removal is enough, as each
  // call adds at most one stop.
  if (changes.size() > kMaxTabStops) changes.pop_back();
}

}  // namespace nq

// The tab stops of a paragraph or style.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/word_values.h"

namespace nq {

class Element;

struct TabStop {
  int32_t position = 0;  // twips
  TabJc kind = TabJc::left;
  TabLeader leader = TabLeader::none;
};

/// In ascending order, one stop per position.
using TabStops = std::vector<TabStop>;

constexpr bool IsValidTabPosition(int64_t position) { return position >= 1 && position < 32767; }

/// Reads a `w:tab`. Nothing for a stop that the host cannot have: a bar, or one off the line.
std::optional<TabStop> ReadTabStop(const Element& element);

/// The stop that a positional tab `w:ptab` goes to, in a paragraph of the given indents and text width, all
/// in twips. Nothing for one that goes back to where the line starts.
std::optional<TabStop> PositionalTabStop(const Element& ptab, int32_t start, int32_t end, int32_t textWidth);

/// Adds or replaces the stop, or for the kind "clear" removes the one at its position.
void SetTabStop(TabStops& stops, const TabStop& stop);

/// The same for a list of changes, which keeps a stop of the kind "clear" for the day it is applied.
void RecordTabStop(TabStops& changes, const TabStop& stop);

}  // namespace nq

// The tab stops of a paragraph or style.
#pragma once

#include <cstdint>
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

/// Reads the children of `w:tabs` into `changes`, in which a stop of kind "clear" stands for a removal.
void ReadTabStops(const Element& tabs, TabStops& changes);

/// Adds the stop to `changes`, in place of the one at its position.
void RecordTabStop(TabStops& changes, const TabStop& stop);

/// Adds or replaces the stop, or for the kind "clear" removes the one at its position.
void SetTabStop(TabStops& stops, const TabStop& stop);

}  // namespace nq

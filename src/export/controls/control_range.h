// At which level a field can stand as a w:sdt, and what it then takes in. An element cannot begin in the
// middle of a paragraph or a table and end outside it, as a field can.
#pragma once

#include <optional>

#include "export/engine/content_controls.h"

namespace nq::exp {

/// A stored control gets the level and range nearest to its own; nothing when no text would be left in it.
std::optional<ContentControl> FitStoredControl(const StoryBlock& block, const FieldSpan& span);

/// A form control becomes a content control only when its range fits a level as it is.
std::optional<ContentControl> FitFormControl(const StoryBlock& block, const FieldSpan& span);

}  // namespace nq::exp

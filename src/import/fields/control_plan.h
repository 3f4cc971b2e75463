// The look ahead that content controls need before a story is read.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_set>

#include "import/fields/field_options.h"
#include "import/sax/element.h"

namespace nq {

/// The ordinals of the content controls that hold something with runs of its own: a field, a link, or a
/// control that becomes a field or a form control itself. A run carries one field, so a control stored as a
/// field would take those runs and the inner one would be lost.
///
/// A control whose whole content is one control that would be stored is no holder: the two are stored as one
/// field, over the same runs.
std::unordered_set<uint32_t> FindFieldHolders(const Element& story, const FieldOptions& options);

/// The control that is all the content of `control`, if there is one.
std::optional<Element> SoleInnerControl(const Element& control);

}  // namespace nq

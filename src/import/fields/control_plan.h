// The look ahead that content controls need before a story is read.
#pragma once

#include <cstdint>
#include <unordered_set>

#include "import/fields/field_options.h"
#include "import/sax/element.h"

namespace nq {

/// The ordinals of the content controls that hold something with runs of its own: a field, a link, or a
/// control that becomes a field or a form control itself. A run carries one field, so a control stored as a
/// field would take those runs and the inner one would be lost.
std::unordered_set<uint32_t> FindFieldHolders(const Element& story, const FieldOptions& options);

}  // namespace nq

// The look ahead that content controls need before a story is read.
#pragma once

#include <cstdint>
#include <unordered_set>

#include "import/sax/element.h"

namespace nq {

/// The ordinals of the content controls inside which there is one that can become a form control. Stored,
/// they would take the runs that the form control needs.
std::unordered_set<uint32_t> FindFormControlHolders(const Element& story);

}  // namespace nq

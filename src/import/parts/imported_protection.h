// A document's protection, from the settings part to the form in which the host gets it.
#pragma once

#include <optional>

#include "hostdoc/params/host_parameters.h"

namespace nq {

class Element;

/// Reads `w:documentProtection` and the filter's own additions to it. Nothing for a document without a
/// password hash, and for one that restricts nothing that the host can.
std::optional<ReturnedProtection> ImportProtection(const Element& settings);

}  // namespace nq

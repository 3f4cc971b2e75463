// Link targets relative to the document, so that a link survives when both move together.
#pragma once

#include <string>
#include <string_view>

#include "package/uri.h"

namespace nq::exp {

/// The way from `folder` to `target` when both lie on one drive, server or site, else the target in its
/// normal form. Empty when the target is unusable.
std::u16string MakeRelativeLinkTarget(std::u16string_view target, const Uri& folder);

}  // namespace nq::exp

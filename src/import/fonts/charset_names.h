// The names of character sets that `w:characterSet` may give.
#pragma once

#include <optional>
#include <string_view>

#include "core/code_pages.h"

namespace nq {

/// Nothing for an unknown name and for the Western set, which a font has anyway.
std::optional<Charset> CharsetNameToFontCharset(std::u16string_view name);

}  // namespace nq

// The named colours of `a:prstClr`.
#pragma once

#include <optional>
#include <string_view>

#include "core/color.h"

namespace nq::ooxml {

std::optional<Color> ParsePresetColor(std::u16string_view name);

}  // namespace nq::ooxml

// The `style` attribute of a VML shape, which holds its position and size in the manner of CSS.
#pragma once

#include <string_view>

#include "import/vml/vml_shape.h"

namespace nq {

/// Unknown properties and keywords are passed over. A property without a name or a value ends the reading.
void ParseVmlStyle(std::u16string_view style, platform::Resolution dpi, VmlShape& shape);

}  // namespace nq

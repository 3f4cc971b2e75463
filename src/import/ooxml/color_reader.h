// Reads DrawingML colours.
#pragma once

#include "import/ooxml/color_choice.h"
#include "import/sax/element.h"

namespace nq {
class Theme;
}

namespace nq::ooxml {

/// Reads the colour inside `holder`, such as an `a:solidFill`, with its transforms applied.
EG_ColorChoice ReadColorElement(const Element& holder, const Theme& theme);

}  // namespace nq::ooxml

// Reads DrawingML fills and outlines. Scheme colours are looked up in the theme as they are met.
#pragma once

#include "import/ooxml/fill.h"
#include "import/ooxml/line.h"
#include "import/ooxml/theme.h"
#include "import/sax/element.h"

namespace nq::ooxml {

/// Replaces `fill` when the element is one of the six fills, and leaves it alone otherwise.
void ReadFillProperties(const Element& element, const Theme& theme, EG_FillProperties& fill);

CT_BlipFillProperties ReadBlipFillProperties(const Element& element);

CT_LineProperties ReadLineProperties(const Element& element, const Theme& theme);

}  // namespace nq::ooxml

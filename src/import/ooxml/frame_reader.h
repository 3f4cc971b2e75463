// Reads `wp:inline` and `wp:anchor` up to their `a:graphic`. What follows it is without effect.
#pragma once

#include "import/ooxml/frame.h"
#include "import/sax/element.h"

namespace nq::ooxml {

CT_Inline ReadInline(const Element& element);
CT_Anchor ReadAnchor(const Element& element);

}  // namespace nq::ooxml

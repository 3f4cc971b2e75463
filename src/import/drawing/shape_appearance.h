// The host knows solid colours only. These reduce a fill and an outline to what it can draw, in the record
// itself, so that the stored XML says the same as the node.
#pragma once

#include "import/objects/shape_tree.h"
#include "import/ooxml/line.h"

namespace nq {

/// A gradient becomes its average; a pattern, a picture and a colour without RGB become `defaultColor`.
void ApplyFillToShape(ooxml::EG_FillProperties& fill, Color defaultColor, CFIShape& node);

/// The same for the line's fill. Every value that the line leaves open gets its default.
void ApplyLineToShape(ooxml::CT_LineProperties& line, Color defaultColor, CFIShape& node);

}  // namespace nq

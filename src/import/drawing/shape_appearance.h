// The host draws solid colours only. These reduce a fill and an outline to what it can draw, in the record
// itself, so that the stored XML says the same as the node; only a gradient fill stays whole in the record,
// which the stored XML carries back to the package, while the node takes its average.
#pragma once

#include "import/objects/shape_tree.h"
#include "import/ooxml/line.h"

namespace nq {

/// A gradient gives the node its average and keeps its stops, each complete; a pattern, a picture and a
/// colour without RGB become `defaultColor`.
void ApplyFillToShape(ooxml::EG_FillProperties& fill, Color defaultColor, CFIShape& node);

/// The same for the line's fill. Every value that the line leaves open gets its default.
void ApplyLineToShape(ooxml::CT_LineProperties& line, Color defaultColor, CFIShape& node);

}  // namespace nq

// The host keeps a shape, a group or a canvas as a small XML document in strict DrawingML. It draws from
// that, and the export writes it back.
#pragma once

#include "import/drawing/drawing_frame.h"

namespace nq {

/// Makes the frame's object a drawing and stores the XML in it. The stored object starts at 0,0, since the
/// host's record carries its position. Pictures are no part of it.
void WriteShapeXml(DrawingFrame& frame);

}  // namespace nq

// The host's own controls (charts, barcodes, drawings), which a `NetControl` in an extension list announces.
#pragma once

#include "import/drawing/drawing_context.h"

namespace nq {

/// The kind of element that owns the extension list.
enum class ControlCarrier { kPicture, kDrawing };

/// When the `extLst` announces a control, makes the object that control, with its XML and its preview.
void ReadExtensionList(const Element& list, ControlCarrier carrier, CFObj& object, DrawingContext& context);

}  // namespace nq

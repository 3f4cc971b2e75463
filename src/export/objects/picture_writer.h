// Pictures and controls as DrawingML.
#pragma once

#include "export/objects/export_object.h"
#include "export/objects/z_order.h"
#include "xml/tree.h"

namespace nq::exp {

/// Writes a w:drawing into `run`. A drawing control becomes the shape that it stores, or its preview when
/// that cannot be loaded.
void WritePictureDrawing(const ExportObject& object, const ExportPictureObject& picture, xml::Node run,
                         ZOrder& zOrder, ObjectNames& names);

}  // namespace nq::exp

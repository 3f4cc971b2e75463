// Reads the geometry of a DrawingML shape.
#pragma once

#include "import/ooxml/geometry.h"
#include "import/sax/element.h"

namespace nq::ooxml {

/// A preset that is missing or unknown gives a plain rectangle.
CT_PresetGeometry2D ReadPresetGeometry(const Element& element);

CT_CustomGeometry2D ReadCustomGeometry(const Element& element);

}  // namespace nq::ooxml

// Reads the properties that pictures, shapes, groups and their frames are made of.
#pragma once

#include "import/ooxml/locks.h"
#include "import/ooxml/shape.h"
#include "import/ooxml/theme.h"
#include "import/sax/element.h"

namespace nq::ooxml {

// Unless both members are there and valid, both are 0.
CT_Point2D ReadPoint2D(const Element& element);
CT_PositiveSize2D ReadPositiveSize2D(const Element& element);

/// The locks in the child `name` of `parent`; nothing without that child.
std::optional<Locking> ReadLocks(const Element& parent, El name, LockAttributes known);

CT_NonVisualDrawingProps ReadNonVisualDrawingProps(const Element& element);

CT_ShapeProperties ReadShapeProperties(const Element& element, const Theme& theme);
CT_GroupShapeProperties ReadGroupShapeProperties(const Element& element, const Theme& theme);

/// Reads `wps:style`. A reference to a style that the theme lacks is passed over.
CT_ShapeStyle ReadShapeStyle(const Element& element, const Theme& theme);

CT_TextBodyProperties ReadBodyProperties(const Element& element);

}  // namespace nq::ooxml

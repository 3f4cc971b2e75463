// The fill, the outline and the geometry in a drawing's stored XML.
#pragma once

#include <optional>

#include "import/ooxml/geometry.h"
#include "import/ooxml/line.h"
#include "xml/tree.h"

namespace nq::ooxml {

/// Colours are written as their resolved RGB. A picture fill is not written.
void WriteFill(xml::Node parent, const EG_FillProperties& fill);
void WriteLine(xml::Node parent, const CT_LineProperties& line);

/// A command, handle, site or rectangle that lacks a value is left out: Word would refuse it.
void WriteGeometry(xml::Node parent, const EG_Geometry& geometry);

inline xml::Node AddDrawing(xml::Node parent, El name) { return parent.AddElement(Ns::strictA, name); }

inline void SetIfTrue(xml::Node element, At name, bool value) {
  if (value) element.Set(name, true);
}

template <typename T>
void SetIfGiven(xml::Node element, At name, const std::optional<T>& value) {
  if (value) element.Set(name, *value);
}

}  // namespace nq::ooxml

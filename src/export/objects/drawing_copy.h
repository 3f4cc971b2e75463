// Copies a stored drawing, which is strict DrawingML, into the vocabulary of Word 2010.
#pragma once

#include "export/objects/object_names.h"
#include "export/objects/stored_drawing.h"
#include "xml/tree.h"

namespace nq::exp {

/// Fills an a:graphicData and returns the shape, group or canvas in it. That one is called `name`; its
/// members are added to `names`. Fails with 9 when the drawing lacks something that the schema requires.
xml::Node WriteGraphicDataShape(xml::Node graphicData, const StoredDrawing& drawing, const ObjectName& name,
                                ObjectNames& names);

/// Adds the extension list of such a shape, group or canvas where its schema has it: a shape's before its
/// text and its body properties, a group's or canvas's after its members.
xml::Node AddExtensionList(xml::Node object);

}  // namespace nq::exp

// The text of a DrawingML shape, written as the WordprocessingML of a text box, so that it is read as the
// text of any text box is.
#pragma once

#include <memory>

#include "import/ooxml/theme.h"
#include "import/sax/element.h"

namespace nq {

/// A `w:txbxContent` with the paragraphs of an `a:txBody`: their alignment and line breaks, and the size,
/// weight, slant, underline, colour and Latin font of their runs, each from the run itself or else from the
/// list style of its level. Null when the body holds no text.
std::shared_ptr<const ParsedPart> WriteShapeTextAsStory(const Element& body, const Theme& theme);

}  // namespace nq

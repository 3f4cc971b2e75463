// The reader of a story's `w:drawing`, `w:pict` and `w:object` elements.
#pragma once

#include <memory>

#include "import/drawing/object_loader.h"
#include "import/engine/story_handlers.h"
#include "import/vml/vml_shape.h"

namespace nq {

/// What the object readers of all stories share.
struct ObjectResources {
  ObjectLoader loader;
  CStringPool names;
  bool skipOleObjects = false;  // their previews are still imported
  VmlShapeTypes shapeTypes;
};

std::unique_ptr<DrawingHandler> MakeObjectReader(StoryWriter& writer, ObjectResources& resources);

}  // namespace nq

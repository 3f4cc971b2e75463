// Reading a story: the body, a header or footer, or a text box.
#pragma once

#include "hostdoc/block/tblock.h"
#include "import/engine/story_context.h"

namespace nq {

struct CDocData;

/// Reads the children of `story`. A header or footer gives one block; the named ranges of another story go to
/// `docData`. The text boxes in it are not read, and its objects are not yet placed.
TBlockList ReadStory(const Element& story, const StoryPlace& place, DocumentContext& document,
                     CDocData* docData);

}  // namespace nq

// Text boxes are stories of their own, which are read once the story that holds them is complete.
#pragma once

#include "hostdoc/block/tblock.h"
#include "import/engine/story_context.h"

namespace nq {

/// Reads the text boxes that are anchored in `blocks`, whose part has these relationships and is still
/// parsed.
void ParseDeferredStories(const TBlockList& blocks, const Relationships& relationships,
                          DocumentContext& document);

}  // namespace nq

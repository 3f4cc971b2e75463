#include "import/text_boxes.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/numbers.h"
#include "hostdoc/format/doc_data.h"
#include "import/engine/story_reader.h"
#include "import/objects/shape_tree.h"

namespace nq {
namespace {

int32_t AvailableWidth(const CFIShape& box) {
  const int64_t outer = int64_t{box.rect.right} - box.rect.left;
  return Saturate<int32_t>(std::max<int64_t>(outer - box.insets.left - box.insets.right - box.lineWidth, 0));
}

bool IsEmptyStory(const TBlockList& blocks) { return blocks.size() == 1 && blocks.front()->Length() == 0; }

/// Takes the XML of each text box out of the shapes, and hands it to `read` with its shape.
template <class Read>
void TakeTextBoxes(const TBlockList& blocks, const Read& read) {
  for (const std::shared_ptr<TBlock>& block : blocks) {
    for (const AnchoredShape& anchored : block->pendingShapes) {
      ForEachShape(*anchored.shape, [&](CFIShape& shape) {
        if (const std::optional<Element> story = std::exchange(shape.textBoxXml, std::nullopt))
          read(*story, shape);
      });
    }
  }
}

}  // namespace

void ParseDeferredStories(const TBlockList& blocks, const Relationships& relationships,
                          DocumentContext& document) {
  TakeTextBoxes(blocks, [&](const Element& story, CFIShape& box) {
    if (box.isDropped) return;
    box.docData = std::make_shared<CDocData>();  // for its named ranges

    const StoryPlace place{.kind = StoryKind::kTextBox,
                           .relationships = &relationships,
                           .section = box.story.sectionIndex,
                           .textBoxWidth = AvailableWidth(box)};
    TBlockList text = ReadStory(story, place, document, box.docData.get());
    // The host's frames do not nest.
    TakeTextBoxes(text, [](const Element&, CFIShape&) {});
    if (box.IsTextShape() || !IsEmptyStory(text)) box.textBlocks = std::move(text);
  });
}

}  // namespace nq

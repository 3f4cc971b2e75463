#include "import/text_boxes.h"

#include <algorithm>
#include <iterator>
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

/// A page number has no characters: the host works it out for each page.
bool IsEmptyStory(const TBlockList& blocks) {
  if (blocks.size() != 1) return false;
  const TBlock& block = *blocks.front();
  return block.Length() == 0 &&
         std::ranges::none_of(block.runs, [](const BlockRun& run) { return run.field.id != 0; });
}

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

/// The host's frames do not nest: the text of a text box inside another follows the outer one's own, and its
/// named ranges move with it.
void AppendInnerStory(TBlockList& text, CDocData& data, TBlockList inner, const CDocData& innerData) {
  uint32_t length = 0;
  for (const std::shared_ptr<TBlock>& block : text) length += block->Length();
  for (HostRangeRecord range : innerData.ranges) {
    range.start += length;
    range.end += length;
    range.name = data.strings.Add(innerData.strings.Get(range.name));
    data.ranges.push_back(range);
  }
  std::move(inner.begin(), inner.end(), std::back_inserter(text));
}

/// `inHeaderFooter` for a text box inside another one that stands in a header or footer.
TBlockList ReadTextBoxStory(const Element& story, const CFIShape& box, const Relationships& relationships,
                            DocumentContext& document, CDocData& data, bool inHeaderFooter = false) {
  const StoryPlace place{.kind = StoryKind::kTextBox,
                         .relationships = &relationships,
                         .section = box.story.sectionIndex,
                         .textBoxWidth = AvailableWidth(box),
                         .textBoxInHeaderFooter = inHeaderFooter || box.story.inHeaderFooter};
  TBlockList text = ReadStory(story, place, document, &data);
  std::vector<std::pair<TBlockList, CDocData>> inner;
  TakeTextBoxes(text, [&](const Element& innerStory, CFIShape& innerBox) {
    if (innerBox.isDropped) return;
    CDocData& innerData = inner.emplace_back().second;
    inner.back().first =
        ReadTextBoxStory(innerStory, innerBox, relationships, document, innerData, place.IsInHeaderFooter());
  });
  for (auto& [blocks, innerData] : inner) {
    if (!IsEmptyStory(blocks)) AppendInnerStory(text, data, std::move(blocks), innerData);
  }
  return text;
}

}  // namespace

void ParseDeferredStories(const TBlockList& blocks, const Relationships& relationships,
                          DocumentContext& document) {
  TakeTextBoxes(blocks, [&](const Element& story, CFIShape& box) {
    if (box.isDropped) return;
    box.docData = std::make_shared<CDocData>();  // for its named ranges
    TBlockList text = ReadTextBoxStory(story, box, relationships, document, *box.docData);
    if (box.IsTextShape() || !IsEmptyStory(text)) box.textBlocks = std::move(text);
  });
}

}  // namespace nq

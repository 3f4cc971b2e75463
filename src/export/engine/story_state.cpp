/*
 * Sets up the state of one story, and starts a story within it for the text of a frame. That inner
 * story gets a state of its own through WriteStoryBody, so the runs and containers of the outer
 * one stay as they are.
 */
#include "export/engine/story_state.h"

namespace nq::exp {
namespace {

TocStyleLookup LookUpTocStylesIn(const ExportStyleTable& styles) {
  // Holds the table by reference, so the table must outlive the lookup.
  return [&styles](uint16_t number) {
    const ExportStyleEntry* style = styles.Find(number);
    return style ? style->tocStyle : std::nullopt;
  };
}

}  // namespace

StoryState::StoryState(const Story& written, ExportContext& shared, xml::Node container)
    : story(written),
      context(shared),
      prepared(PrepareStoryMarkers(story.blocks, story.docData,
                                   story.sections ? LookUpTocStylesIn(context.formats.styles) : nullptr,
                                   context.ids)),
      containers(container) {}

void StoryState::WriteChildStory(const HostDocumentView& frame, StoryObjects& objects, xml::Node container) {
  const CDocData* data = frame.docData ? &*frame.docData : nullptr;
  const PageGeometry& page = context.setup.page;
  const PageGeometry area =
      data ? page.With(data->pageWidth, data->pageHeight, data->margins).Fitted() : page;
  WriteStoryBody({frame.blocks, objects, data, area.TextWidth()}, context, container);
}

}  // namespace nq::exp

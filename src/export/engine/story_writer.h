// Writes one story, block by block and paragraph by paragraph: the main text, a header or footer, or a frame.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "export/engine/export_context.h"
#include "export/engine/section_props.h"
#include "export/engine/story_objects.h"
#include "export/model/export_sections.h"
#include "xml/tree.h"

namespace nq::exp {

struct Story {
  const HostBlockChain& blocks;
  StoryObjects& objects;
  const CDocData* docData = nullptr;  // none for a header or footer
  int32_t textWidth = 0;              // unless there are sections

  // Of the main text only.
  const ExportSections* sections = nullptr;
  std::span<const HeaderFooterRelations> headerRelations{};
  /// Called after each block with the first child of the story's element that may still change, so that the
  /// main text can pass on what comes before it.
  std::function<void(xml::Node firstUnfinished)> blockWritten{};
};

void WriteStoryBody(const Story& story, ExportContext& context, xml::Node container);

}  // namespace nq::exp

// One block of a story with everything that is worked out before its text is written.
#pragma once

#include <span>
#include <vector>

#include "export/model/export_sections.h"
#include "export/model/field_spans.h"
#include "export/model/story_runs.h"
#include "export/model/table_layout.h"
#include "hostdoc/format/block_view.h"

namespace nq::exp {

struct StoryBlock {
  const HostBlockChain& story;
  HostBlockChain::Block held;  // keeps the view readable while the block is written
  const HostBlockView& view;
  std::vector<BlockParagraph> paragraphs;  // those that are written; at least one
  std::vector<ExportRun> runs;
  std::vector<FieldSpan> fields;
  std::vector<CTable> tables;
  std::vector<SectionEnd> sectionEnds;  // moved out of tables
};

StoryBlock BuildStoryBlock(const HostBlockChain& story, HostBlockChain::Block held,
                           std::span<const SectionEnd> sectionEnds);

}  // namespace nq::exp

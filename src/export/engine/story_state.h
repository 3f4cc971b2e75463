// The writers of one story, whose state lasts from block to block.
#pragma once

#include <cstdint>

#include "export/engine/container_stack.h"
#include "export/engine/control_tracker.h"
#include "export/engine/field_writer.h"
#include "export/engine/marker_writer.h"
#include "export/engine/paragraph_writer.h"
#include "export/engine/run_writer.h"
#include "export/engine/story_writer.h"
#include "export/model/story_markers.h"

namespace nq::exp {

// Members are built in the order of their declaration, and later ones are handed earlier ones: the
// field writer takes the targets in `prepared`, the markers take containers, runs and fields.
// Moving a member above one it takes would pass on something not yet built.
struct StoryState final : ObjectSite {
  StoryState(const Story& written, ExportContext& shared, xml::Node container);

  xml::Node BeginRun(xml::Node container) override {
    // Does not flush waiting text, unlike the overload without arguments.
    return runs.BeginRun(container, runs.CurrentRevision());
  }
  void WriteChildStory(const HostDocumentView& frame, StoryObjects& objects, xml::Node container) override;

  // Held by reference, like the context, so both must outlive this state.
  const Story& story;
  ExportContext& context;
  const StoryMarkers prepared;
  ContainerStack containers;
  RunWriter runs{context};
  ParagraphWriter paragraphs{context.formats, runs};
  FieldWriter fields{context, runs, prepared.tocTargets};
  RangeMarkerCursor markers{prepared.markers, context, containers, runs, fields};
  ContentControlTracker controls{context, containers, runs};
  uint32_t fieldId = 0;  // of the current run
};

}  // namespace nq::exp

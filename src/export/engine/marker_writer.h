// Writes the range markers of a story as the text reaches them.
#pragma once

#include <cstdint>
#include <span>

#include "export/engine/container_stack.h"
#include "export/engine/export_context.h"
#include "export/engine/field_writer.h"
#include "export/engine/run_writer.h"
#include "export/model/range_marker.h"

namespace nq::exp {

/// Markers keep their order: one that cannot be written at a place holds back those behind it. A `position`
/// counts the characters of the story that have been written.
class RangeMarkerCursor {
 public:
  RangeMarkerCursor(std::span<const RangeMarker> markers, ExportContext& context, ContainerStack& containers,
                    RunWriter& runs, FieldWriter& fields)
      : pending_(markers), context_(context), containers_(containers), runs_(runs), fields_(fields) {}

  /// Where the next marker is due that can stand among runs.
  uint32_t NextPositionAmongRuns() const;

  // Within the current paragraph.
  void WriteBookmarkPointsAt(uint32_t position);
  void WriteMarkersUpTo(uint32_t position);
  /// Between paragraphs or between rows.
  void WriteBlockMarkersUpTo(uint32_t position);
  /// Into a paragraph of its own, such as a section break, that stands where a field ends or begins.
  void WriteFieldCharactersUpTo(uint32_t position, xml::Node paragraph);
  /// So that every start has its end. Field characters go into the last paragraph.
  void WriteRemainingMarkers();

 private:
  bool IsDue(uint32_t position) const { return !pending_.empty() && pending_.front().position <= position; }
  MarkerPhase NextPhase() const { return PhaseOf(pending_.front().kind); }
  void WriteRangeMarker(xml::Node parent);
  void WritePermStart(const RangeMarker& marker, xml::Node parent);
  void WriteTocSdtStart(const RangeMarker& marker, xml::Node parent);

  std::span<const RangeMarker> pending_;
  ExportContext& context_;
  ContainerStack& containers_;
  RunWriter& runs_;
  FieldWriter& fields_;
};

}  // namespace nq::exp

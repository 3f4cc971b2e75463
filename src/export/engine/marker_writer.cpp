/*
 * Takes the markers of a story one by one from the front of pending_. The callers pass the
 * position reached, and the phase of the front marker decides whether it fits the place. Bookmarks
 * and editable ranges become elements in the given parent, while field characters go through the
 * field writer and the control around a table of contents through the container stack.
 */
#include "export/engine/marker_writer.h"

namespace nq::exp {

uint32_t RangeMarkerCursor::NextPositionAmongRuns() const {
  // A marker that belongs between paragraphs blocks those behind it, so UINT32_MAX says that none
  // can be written among the runs for now.
  const bool isWaiting = pending_.empty() || NextPhase() == MarkerPhase::kBetweenParagraphs;
  return isWaiting ? UINT32_MAX : pending_.front().position;
}

void RangeMarkerCursor::WriteBookmarkPointsAt(uint32_t position) {
  while (IsDue(position) && IsBookmarkPoint(pending_.front().kind)) WriteRangeMarker(runs_.RunContainer());
}

void RangeMarkerCursor::WriteMarkersUpTo(uint32_t position) {
  while (IsDue(position) && NextPhase() != MarkerPhase::kBetweenParagraphs) {
    WriteRangeMarker(runs_.RunContainer());
  }
}

void RangeMarkerCursor::WriteBlockMarkersUpTo(uint32_t position) {
  const bool isBetweenRows = containers_.CurrentKind() == Container::kTable;
  while (IsDue(position) && NextPhase() != MarkerPhase::kAmongRuns) {
    // In a table, a marker that belongs between paragraphs waits for a cell or for the end of the
    // table.
    if (isBetweenRows && NextPhase() == MarkerPhase::kBetweenParagraphs) return;
    // Current() is asked anew each time, since a marker may have opened or closed a control.
    WriteRangeMarker(containers_.Current());
  }
}

void RangeMarkerCursor::WriteFieldCharactersUpTo(uint32_t position, xml::Node paragraph) {
  if (!IsDue(position) || NextPhase() != MarkerPhase::kAmongRuns) return;
  const xml::Node container = runs_.RunContainer();
  // OpenField and CloseField write to the run writer's container and not to a given parent, so it
  // is swapped for the length of the loop.
  runs_.SetRunContainer(paragraph);
  while (IsDue(position) && NextPhase() == MarkerPhase::kAmongRuns) WriteRangeMarker(paragraph);
  runs_.SetRunContainer(container);
}

void RangeMarkerCursor::WriteRemainingMarkers() {
  while (!pending_.empty()) WriteRangeMarker(containers_.Current());
}

void RangeMarkerCursor::WriteRangeMarker(xml::Node parent) {
  const RangeMarker& marker = pending_.front();
  // The reference stays valid, because the span does not own the markers and only its start moves.
  pending_ = pending_.subspan(1);
  switch (marker.kind) {
    case MarkerKind::kBookmark:
    case MarkerKind::kTocBookmark:
      // A point is a start and an end with the same id and nothing between them.
      WriteBookmarkStart(parent, marker.id, marker.text);
      WriteBookmarkEnd(parent, marker.id);
      break;
    case MarkerKind::kBookmarkStart: WriteBookmarkStart(parent, marker.id, marker.text); break;
    case MarkerKind::kBookmarkEnd: WriteBookmarkEnd(parent, marker.id); break;
    case MarkerKind::kPermStart: WritePermStart(marker, parent); break;
    case MarkerKind::kPermEnd: parent.AddWord(El::permEnd).SetWord(At::id, marker.id); break;
    case MarkerKind::kTocControlStart: WriteTocSdtStart(marker, parent); break;
    case MarkerKind::kTocControlEnd: containers_.CloseTocControl(); break;
    case MarkerKind::kTocBegin:
    case MarkerKind::kPageRefBegin: fields_.OpenField(marker.text); break;
    case MarkerKind::kTocEnd:
    case MarkerKind::kPageRefEnd: fields_.CloseField(); break;
  }
}

void RangeMarkerCursor::WritePermStart(const RangeMarker& marker, xml::Node parent) {
  const xml::Node start = parent.AddWord(El::permStart).SetWord(At::id, marker.id);
  if (marker.text.empty()) {
    start.SetWord(At::edGrp, u"everyone");
  } else {
    start.SetWord(At::ed, marker.text);
  }
  context_.wroteEditableRange = true;
}

void RangeMarkerCursor::WriteTocSdtStart(const RangeMarker& marker, xml::Node parent) {
  const xml::Node sdt = parent.AddWord(El::sdt);
  const xml::Node sdtPr = sdt.AddWord(El::sdtPr);
  sdtPr.AddWordVal(El::id, marker.id);
  const xml::Node docPart = sdtPr.AddWord(El::docPartObj);
  docPart.AddWordVal(El::docPartGallery, u"Table of Contents");
  docPart.AddWord(El::docPartUnique);
  // Blocks that follow land in the w:sdtContent, because it is now the current container.
  containers_.Open(Container::kTocControl, sdt.AddWord(El::sdtContent));
}

}  // namespace nq::exp

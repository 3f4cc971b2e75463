#include "export/engine/text_walker.h"

#include <algorithm>

#include "core/text.h"

namespace nq::exp {

void TextWalker::WriteCharactersBefore(uint32_t end) {
  while (position_ < end) {
    WriteWhatIsDue();
    WriteStretch(FindStretchEnd(end));
  }
}

void TextWalker::PassParagraphMark() {
  WriteWhatIsDue();
  ++position_;
}

void TextWalker::EndFieldUnlessContinued() {
  if (!span_ || !span_->continuesInNextBlock) EndField();
}

void TextWalker::WriteWhatIsDue() {
  // Several runs begin here when all but the last are empty, as those of fields without text are.
  while (nextRun_ < block_.runs.size() && block_.runs[nextRun_].first <= position_) {
    EnterRun(nextRun_++);
    OpenControlAndWriteMarkers();
  }
  if (position_ > block_.view.Length()) {
    out_.runs.LeaveRuns();
    EndFieldUnlessContinued();
  }
  OpenControlAndWriteMarkers();
}

void TextWalker::OpenControlAndWriteMarkers() {
  if (span_) out_.controls.BeginRunContentControl(*span_, position_);
  out_.markers.WriteMarkersUpTo(StoryPosition());
}

void TextWalker::EnterRun(size_t index) {
  const ExportRun& run = block_.runs[index];
  const bool changesField = run.record->field.id != out_.fieldId;
  // The end of a field takes the look of the field, not of what follows it: the import gives that look to
  // a field without text, such as a check box.
  if (changesField) EndField();
  out_.runs.LoadRun(run);
  if (changesField) {
    out_.markers.WriteMarkersUpTo(StoryPosition());
    out_.fieldId = run.record->field.id;
  }
  if (nextSpan_ < block_.fields.size() && block_.fields[nextSpan_].firstRun == index) {
    span_ = &block_.fields[nextSpan_++];
    if (changesField) out_.fields.WriteField(block_, *span_);
  }
}

void TextWalker::EndField() {
  out_.fields.WriteFieldEnd();
  out_.controls.EndRunContentControl();
  out_.fieldId = 0;
  span_ = nullptr;
}

uint32_t TextWalker::FindStretchEnd(uint32_t end) const {
  if (nextRun_ < block_.runs.size()) end = std::min(end, block_.runs[nextRun_].first);
  const uint32_t toMarker = out_.markers.NextPositionAmongRuns() - StoryPosition();
  if (toMarker >= end - position_) return end;
  return position_ + toMarker + (SplitsSurrogatePair(position_ + toMarker) ? 1 : 0);
}

void TextWalker::WriteStretch(uint32_t end) {
  constexpr std::u16string_view kPlaceholderText = u"     ";
  std::u16string_view text = std::u16string_view(block_.view.text).substr(position_ - 1, end - position_);
  // The other half of a pair that two runs share becomes a blank, like any lone surrogate.
  if (SplitsSurrogatePair(end)) text.remove_suffix(1);
  if (span_ && span_->isConverted && span_->showsPlaceholder) text = kPlaceholderText;
  position_ = end;

  if (out_.fields.HidesShownText()) {
    nextObject_ += static_cast<size_t>(std::count(text.begin(), text.end(), host_char::kObject));
    return;
  }
  for (size_t object; (object = text.find(host_char::kObject)) != text.npos; text.remove_prefix(object + 1)) {
    out_.runs.WriteText(text.substr(0, object));
    WriteObject();
  }
  out_.runs.WriteText(text);
}

void TextWalker::WriteObject() {
  if (nextObject_ >= block_.view.objects.size()) return;
  out_.story.objects.WriteEmbeddedObject(block_.view, nextObject_++, out_.runs.RunContainer(), out_);
}

bool TextWalker::SplitsSurrogatePair(uint32_t position) const {
  return IsSurrogatePairAt(block_.view.text, position - 2);
}

}  // namespace nq::exp

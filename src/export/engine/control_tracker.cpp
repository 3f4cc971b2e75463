/*
 * Walks the controls of a block in text order with one index and opens each where the caller
 * passes its first character at the right level. BeginBlock must come first, since it loads the
 * list that the other calls search. Block and table controls are pushed on the shared container
 * stack, while a run control swaps the run writer's container until EndRunContentControl puts the
 * paragraph back.
 */
#include "export/engine/control_tracker.h"

#include <utility>

namespace nq::exp {
namespace {

bool IsTopLevelBlock(const ContentControl& control) {
  return control.level == FieldType::kSdtBlock && control.tableDepth == 0;
}

}  // namespace

void ContentControlTracker::BeginBlock(StoryBlock& block) {
  block_ = &block;
  controls_ = context_.controls.FindContentControls(block);
  // A control that began in the previous block is never opened a second time: it would come out as two
  // controls with one id.
  const bool continues = !controls_.empty() && controls_.front().span->continuesFromPreviousBlock;
  next_ = continues ? 1 : 0;
  if (continues && IsTopLevelBlock(controls_.front())) {
    TakeBlockControlEnd(controls_.front());
  } else {
    // No end exceeds UINT32_MAX, so this closes a control left open by the previous block,
    // whatever its end was.
    EndBlockContentControl(UINT32_MAX);
  }
}

void ContentControlTracker::BeginBlockContentControl(uint32_t position, size_t tableDepth) {
  // OpenNext opens whichever control next_ names, so the index must stand on the one that
  // BlockControlAt finds.
  next_ = IndexFrom(position);
  const ContentControl* control = BlockControlAt(position, tableDepth);
  if (!control) return;
  if (const xml::Node content = OpenNext(containers_.Current())) {
    containers_.Open(Container::kBlockControl, content);
    TakeBlockControlEnd(*control);
  }
}

bool ContentControlTracker::BeginsBlockContentControl(uint32_t position, size_t tableDepth) const {
  return BlockControlAt(position, tableDepth) != nullptr;
}

void ContentControlTracker::EndBlockContentControl(uint32_t last) {
  // A control that ends at 40 stays open after a paragraph ending at 25. Paragraphs of a table
  // inside the control cannot close it, because the table was opened later.
  if (blockControlLast_ <= last && containers_.IsOpenHere(Container::kBlockControl)) {
    containers_.Close(Container::kBlockControl);
  }
}

// A mismatch leaves the control in place, so one for a cell that starts with its row is still
// there when the cell begins.
void ContentControlTracker::BeginTableContentControl(FieldType level, uint32_t position, size_t tableDepth) {
  const ContentControl* control = NextFrom(position);
  if (!control || control->level != level || control->first != position ||
      control->tableDepth != tableDepth) {
    return;
  }
  if (const xml::Node content = OpenNext(containers_.Current())) {
    containers_.Open(Container::kTableControl, content);
  }
}

void ContentControlTracker::BeginRunContentControl(const FieldSpan& span, uint32_t position) {
  // Fields without text share their position with the next one.
  while (next_ < controls_.size() && controls_[next_].span < &span) ++next_;
  const ContentControl* control = NextFrom(position);
  if (!control || control->span != &span || control->level != FieldType::kSdtRun ||
      control->first != position) {
    return;
  }
  const xml::Node paragraph = runs_.RunContainer();
  if (const xml::Node content = OpenNext(paragraph)) {
    runs_.SetRunContainer(content);
    paragraphOfRunControl_ = paragraph;
  }
}

void ContentControlTracker::EndRunContentControl() {
  if (paragraphOfRunControl_) runs_.SetRunContainer(std::exchange(paragraphOfRunControl_, {}));
}

size_t ContentControlTracker::IndexFrom(uint32_t position) const {
  // With starts 0, 12 and 30 and next_ at 0, position 12 gives 1 and position 13 gives 2.
  size_t next = next_;
  while (next < controls_.size() && controls_[next].first < position) ++next;
  return next;
}

const ContentControl* ContentControlTracker::NextFrom(uint32_t position) {
  next_ = IndexFrom(position);
  return next_ < controls_.size() ? &controls_[next_] : nullptr;
}

const ContentControl* ContentControlTracker::BlockControlAt(uint32_t position, size_t tableDepth) const {
  const size_t next = IndexFrom(position);
  if (next == controls_.size() || containers_.IsOpen(Container::kBlockControl)) return nullptr;
  const ContentControl& control = controls_[next];
  const bool fits =
      control.level == FieldType::kSdtBlock && control.first == position && control.tableDepth == tableDepth;
  return fits ? &control : nullptr;
}

xml::Node ContentControlTracker::OpenNext(xml::Node parent) {
  // The index moves on even when null comes back, so an unusable control is not tried twice.
  return context_.controls.OpenContentControl(controls_[next_++], *block_, context_.ids, parent);
}

void ContentControlTracker::TakeBlockControlEnd(const ContentControl& control) {
  // UINT32_MAX keeps the control open to the end of this block; BeginBlock then decides whether it
  // goes on.
  blockControlLast_ =
      IsTopLevelBlock(control) && control.span->continuesInNextBlock ? UINT32_MAX : control.last;
}

}  // namespace nq::exp

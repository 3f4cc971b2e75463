/*
 * Tracks the open containers of a story in open_, outermost first, and closes them from the inside
 * out. The control around a table of contents is the exception: it can be closed while others
 * inside it stay open, and its wrapper is taken away again when it could not be finished properly.
 */
#include "export/engine/container_stack.h"

#include <algorithm>

namespace nq::exp {
namespace {

// The properties go first, or unwrapping the w:sdt would leave them among its siblings. The parent
// is fetched before its child is unwrapped.
void LeaveOutControl(xml::Node sdtContent) {
  const xml::Node sdt = sdtContent.Parent();
  sdt.Child(Ns::w, El::sdtPr).Remove();
  sdtContent.Unwrap();
  sdt.Unwrap();
}

}  // namespace

xml::Node ContainerStack::FirstUnfinished(xml::Node held) const {
  const auto childOfStory = [this](xml::Node node) {
    while (node && node.Parent() != Story()) node = node.Parent();
    return node;
  };
  const xml::Node open = open_.size() > 1 ? childOfStory(open_[1].node) : xml::Node();
  const xml::Node writing = childOfStory(held);
  for (xml::Node child = Story().FirstChild(); child; child = child.NextSibling()) {
    // The last child counts as unfinished even when nothing is open, so the result is null only
    // for an empty story.
    if (child == open || child == writing || !child.NextSibling()) return child;
  }
  return {};
}

bool ContainerStack::IsOpen(Container kind) const {
  return std::any_of(open_.begin(), open_.end(), [&](const Entry& entry) { return entry.kind == kind; });
}

// The search from the inside stops at a table, so a container around the table does not count as
// open in its cells.
bool ContainerStack::IsOpenHere(Container kind) const {
  const auto nearest = std::find_if(open_.rbegin(), open_.rend(), [&](const Entry& entry) {
    return entry.kind == kind || entry.kind == Container::kTable;
  });
  return nearest != open_.rend() && nearest->kind == kind;
}

// The kind must be open, since nothing else ends the loop.
void ContainerStack::CloseWithin(Container kind) {
  for (; CurrentKind() != kind; open_.pop_back()) {
    if (CurrentKind() == Container::kTocControl) LeaveOutControl(Current());
  }
}

void ContainerStack::Close(Container kind) {
  CloseWithin(kind);
  open_.pop_back();
}

void ContainerStack::CloseTocControl() {
  const auto control = std::find_if(open_.begin(), open_.end(),
                                    [](const Entry& entry) { return entry.kind == Container::kTocControl; });
  if (control == open_.end()) return;
  // The wrapper stays only if the control is innermost and has content. Erasing just its entry
  // keeps the containers inside it open.
  if (control->node != Current() || !control->node.FirstChild()) LeaveOutControl(control->node);
  open_.erase(control);
}

}  // namespace nq::exp

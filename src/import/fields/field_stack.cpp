#include "import/fields/field_stack.h"

#include <algorithm>
#include <span>

namespace nq {
namespace {

// Each level copies the text of those inside it, so a package that nested fields without end would take
// quadratic time. Deeper ones are left out of the instruction.
constexpr uint32_t kMostInnerLevels = 20;

}  // namespace

FieldStack::Entry FieldStack::PushComplexField() {
  const Entry entry = PushFieldState(FieldPhase::kInstruction);
  complexFields_.push_back(entry);
  return entry;
}

FieldStack::Entry FieldStack::PushElement() { return PushFieldState(FieldPhase::kResult); }

void FieldStack::Close(Entry entry) {
  if (HasComplexField() && complexFields_.back() == entry) complexFields_.pop_back();
  checkedComplexFields_ = std::min(checkedComplexFields_, complexFields_.size());
  entries_.erase(entry);
}

std::optional<FieldStack::Entry> FieldStack::FindUnendedInstruction() {
  const auto recent = std::span(complexFields_).subspan(checkedComplexFields_);
  checkedComplexFields_ = complexFields_.size();
  const auto found = std::ranges::find_if(
      recent, [](Entry entry) { return entry->hasNoEnd && entry->phase == FieldPhase::kInstruction; });
  if (found == recent.end()) return std::nullopt;
  return *found;
}

FieldStack::Entry FieldStack::PushFieldState(FieldPhase phase) {
  const FieldState* parent = Innermost();
  const Entry entry = entries_.emplace(entries_.end());
  entry->phase = phase;
  entry->skipped = parent && !parent->AcceptsContent();
  entry->awaitsEvaluation = !parent || !parent->skipped;
  if (parent && parent->HoldsInnerFields() && parent->innerLevel < kMostInnerLevels) {
    entry->insideInstruction = true;
    entry->innerLevel = parent->innerLevel + 1;
  }
  return entry;
}

}  // namespace nq

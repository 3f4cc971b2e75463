#include "import/fields/field_stack.h"

namespace nq {
namespace {

/// Drops the blanks before the instruction, so that they are not searched again for the next inner field.
bool IsFormula(FieldState& field) {
  field.instruction.erase(0, field.instruction.find_first_not_of(u' '));
  return field.instruction.starts_with(u'=');
}

}  // namespace

FieldStack::Entry FieldStack::PushComplexField() {
  const Entry entry = PushFieldState(FieldPhase::kInstruction);
  entry->mergesIntoParent = entry->insideInstruction && Depth() == 2 && IsFormula(entries_.front());
  complexFields_.push_back(entry);
  return entry;
}

FieldStack::Entry FieldStack::PushElement() { return PushFieldState(FieldPhase::kResult); }

void FieldStack::Close(Entry entry) {
  if (HasComplexField() && complexFields_.back() == entry) complexFields_.pop_back();
  entries_.erase(entry);
}

FieldStack::Entry FieldStack::PushFieldState(FieldPhase phase) {
  const FieldState* parent = Innermost();
  const Entry entry = entries_.emplace(entries_.end());
  entry->phase = phase;
  entry->skipped = parent && !parent->AcceptsContent();
  entry->awaitsEvaluation = !parent || !parent->skipped;
  entry->insideInstruction = entry->skipped && entry->awaitsEvaluation;
  return entry;
}

}  // namespace nq

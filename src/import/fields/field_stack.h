// The fields and links of a story that have begun and not yet ended.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "hostdoc/fields/field_type.h"
#include "hostdoc/fields/form_field.h"

namespace nq {

enum class FieldPhase : uint8_t { kInstruction, kResult, kEnded };

struct FieldState {
  FieldPhase phase = FieldPhase::kInstruction;
  FieldType type = FieldType::kNone;  // known once the instruction is evaluated
  std::u16string instruction;
  // Of a field inside an instruction: what stays of it there, up to its end mark.
  std::u16string innerField;
  std::unique_ptr<FormFieldData> formData;
  uint32_t hostField = 0;  // the id of the one that it began, if any

  bool skipped = false;             // its result is not imported
  bool awaitsEvaluation = false;    // never, inside the result of a skipped field
  bool insideInstruction = false;   // of the field around it, or in the result of one that is
  bool mergesIntoParent = false;    // its result becomes part of that instruction, as plain text
  bool awaitsResultFormat = false;  // the host computes the result, in the format of the one that is skipped
  bool opensToc = false;
  bool hasNoEnd = false;        // in the story: it ends where its paragraph does, or else with the story
  bool keywordUnknown = false;  // Word takes the keyword for the name of a bookmark to show
  Bytes asWritten;              // of such a field, its instruction as it stands

  uint32_t innerLevel = 0;  // 1 inside the instruction of a field that stands in none, and so on

  bool AcceptsContent() const { return phase != FieldPhase::kInstruction && !skipped; }
  /// Whether a field that begins now stands in an instruction that keeps it.
  bool HoldsInnerFields() const {
    return (phase == FieldPhase::kInstruction && !skipped) || (insideInstruction && !mergesIntoParent);
  }
  /// Of a field inside it, which has ended.
  void TakeInnerField(std::u16string_view text) {
    (phase == FieldPhase::kInstruction ? instruction : innerField) += text;
  }
};

/// A complex field is marked by characters, a simple field or link by an element, so the two kinds need not
/// nest: each is closed on its own.
class FieldStack {
 public:
  using Entry = std::list<FieldState>::iterator;

  Entry PushComplexField();
  Entry PushElement();
  void Close(Entry entry);

  size_t Depth() const { return entries_.size(); }
  bool AcceptsContent() const { return entries_.empty() || entries_.back().AcceptsContent(); }
  /// Null when nothing is open.
  FieldState* Innermost() { return entries_.empty() ? nullptr : &entries_.back(); }
  FieldState* Parent(Entry entry) { return entry == entries_.begin() ? nullptr : &*std::prev(entry); }
  bool HasComplexField() const { return !complexFields_.empty(); }
  Entry InnermostComplexField() const { return complexFields_.back(); }
  /// The outermost complex field without an end that is still in its instruction, among those that began
  /// since the last call. Called as each paragraph ends.
  std::optional<Entry> FindUnendedInstruction();

 private:
  Entry PushFieldState(FieldPhase phase);

  std::list<FieldState> entries_;
  std::vector<Entry> complexFields_;
  size_t checkedComplexFields_ = 0;  // those below began in paragraphs that have ended
};

}  // namespace nq

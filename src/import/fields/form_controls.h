// The host's own check boxes, drop-down lists, text inputs and dates, made of form fields and content
// controls.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "hostdoc/fields/field_payloads.h"
#include "hostdoc/fields/form_field.h"
#include "hostdoc/story/erasure.h"
#include "import/fields/current_field.h"

namespace nq {

/// Which results count as "nobody has filled this in".
enum class EmptyResult : uint8_t {
  kNoText,
  kEnSpaces,  // with which Word gives an empty form field its width
  kAnyText,   // the prompt of a content control
};

/// A control's result is the text that is written between its beginning and its end. Every Begin needs that
/// no field is current, and returns the new field's id.
class FormControls {
 public:
  FormControls(StoryWriter& writer, CurrentField& field) : writer_(writer), field_(field) {}

  uint32_t BeginTextInput(Flags<HostFieldFlag> flags);
  uint32_t BeginCheckBox(Flags<HostFieldFlag> flags, CheckBoxGlyphs glyphs);
  uint32_t BeginDropDown(Flags<HostFieldFlag> flags, std::span<const std::u16string> entries);
  uint32_t BeginDate(Flags<HostFieldFlag> flags, const DateFieldPayload& date);

  // A legacy check box or drop-down list has its state in its data, not in its result, so these write it.
  uint32_t BeginCheckBoxFormField(const FormFieldData& data);
  uint32_t BeginDropDownFormField(const FormFieldData& data);
  uint32_t BeginTextFormField(const FormFieldData& data);

  bool IsOpen() const { return field_.Attributes().flags.Has(HostFieldFlag::kFormControl); }
  bool HasResult() const;
  /// The host needs a character in every control; this writes one into an open control that has none yet.
  void InsertPendingFieldMarker();

  void EndFormField(const FormFieldData& data);
  void EndControl(EmptyResult empty);

 private:
  uint32_t Begin(HostFieldKind kind, Flags<HostFieldFlag> flags);
  void AddDateRecord(const FormFieldData& data);
  CharRange TakeResult(uint32_t id);
  void KeepOnlyGlyph(CharRange result);
  void SettleTextResult(uint32_t id, CharRange result, EmptyResult empty);
  bool CanClearPrompt(CharRange result) const;
  void ClearResult(uint32_t id, CharRange result, uint16_t width);
  std::u16string_view TextOf(CharRange range) const;

  StoryWriter& writer_;
  CurrentField& field_;
  CheckBoxGlyphs glyphs_;
};

}  // namespace nq

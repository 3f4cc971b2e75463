/*
 * Builds the w:ffData of a form field: first the settings that the types have in common, then one
 * child element for a check box, a list or a text input. The small helpers decide when a flag,
 * text, hint or default is left out instead of being written blank.
 */
#include "export/engine/form_field_data.h"

namespace nq::exp {
namespace {

// The bare element already means on, so w:val is needed only to switch it off.
void AddFormFlag(xml::Node parent, El name, bool on) {
  const xml::Node flag = parent.AddWord(name);
  if (!on) flag.SetWord(At::val, false);
}

void AddUnlessEmpty(xml::Node parent, El name, std::u16string_view text) {
  if (!text.empty()) parent.AddWordVal(name, text);
}

// A literal hint holds the text itself; otherwise the text names an AutoText entry.
void AddFormHint(xml::Node parent, El name, const FormFieldHint& hint) {
  if (hint.text.empty()) return;
  parent.AddWord(name).SetWord(At::type, hint.isLiteral ? "text" : "autoText").SetWord(At::val, hint.text);
}

// Zero counts as no default too. A check box then gets an explicit false, while a list leaves the
// element out.
bool HasDefaultValue(const FormFieldData& data) {
  return data.defaultValue != 0 && data.defaultValue != FormFieldData::kUnset;
}

void WriteCheckBoxData(const FormFieldData& data, xml::Node checkBox) {
  if (data.sizeAuto) {
    checkBox.AddWord(El::sizeAuto);
  } else {
    checkBox.AddWordVal(El::size, data.size);
  }
  checkBox.AddWordVal(El::default_, HasDefaultValue(data));
  // An unset result leaves w:checked out, so that only the default applies.
  if (data.result != FormFieldData::kUnset) AddFormFlag(checkBox, El::checked, data.result != 0);
}

void WriteDropDownData(const FormFieldData& data, xml::Node list) {
  // A result of 0 is a real choice, the first entry, so it is written although a default of 0 is
  // not.
  if (data.result != FormFieldData::kUnset) list.AddWordVal(El::result, data.result);
  if (HasDefaultValue(data)) list.AddWordVal(El::default_, data.defaultValue);
  for (const std::u16string& entry : data.listEntries) list.AddWordVal(El::listEntry, entry);
}

void WriteTextInputData(const FormFieldData& data, xml::Node input) {
  if (data.textType != TextInputType::regular) input.AddWordVal(El::type, data.textType);
  AddUnlessEmpty(input, El::default_, data.defaultText);
  if (data.maxLength != 0) input.AddWordVal(El::maxLength, data.maxLength);
  AddUnlessEmpty(input, El::format, data.format);
}

}  // namespace

void WriteFormFieldData(const FormFieldData& data, FieldType type, xml::Node fieldChar) {
  const xml::Node element = fieldChar.AddWord(El::ffData);
  element.AddWordVal(El::name, data.name);
  AddFormFlag(element, El::enabled, data.enabled);
  AddFormFlag(element, El::calcOnExit, data.calcOnExit);
  AddUnlessEmpty(element, El::entryMacro, data.entryMacro);
  AddUnlessEmpty(element, El::exitMacro, data.exitMacro);
  AddFormHint(element, El::helpText, data.help);
  AddFormHint(element, El::statusText, data.status);
  switch (type) {
    case FieldType::kFormCheckBox: WriteCheckBoxData(data, element.AddWord(El::checkBox)); break;
    case FieldType::kFormDropDown: WriteDropDownData(data, element.AddWord(El::ddList)); break;
    case FieldType::kFormText: WriteTextInputData(data, element.AddWord(El::textInput)); break;
    default: ThrowError(ErrorCode::kFailure);
  }
}

}  // namespace nq::exp

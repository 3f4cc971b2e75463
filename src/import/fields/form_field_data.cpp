/*
 * Fills one FormFieldData from the children of a legacy form field's element. Properties common to
 * all kinds are read directly, while check box, drop-down and text containers pass their children
 * to a reader of their own. Each value overwrites its member, so an absent element leaves the
 * default and the last of several wins; list entries add up instead.
 */
#include "import/fields/form_field_data.h"

#include <algorithm>

#include "core/measures.h"

namespace nq {
namespace {

std::u16string_view ValText(const Element& element) { return element.Val().value_or(u""); }

// A missing type attribute also compares unequal, so only an explicit autoText makes the second
// member false.
FormFieldHint ReadFormFieldHint(const Element& element) {
  return {std::u16string(ValText(element)), element.FindWordAttribute(At::type) != u"autoText"};
}

void ReadCheckBoxData(const Element& property, FormFieldData& data) {
  switch (property.WordName()) {
    // Both elements write the same member, so the later one in document order decides.
    case El::checked:
    case El::default_: data.defaultValue = property.ReadValOnOff(); break;
    case El::sizeAuto: data.sizeAuto = property.ReadValOnOff(); break;
    case El::size:
      // An unreadable size keeps the previous one, yet still turns automatic sizing off.
      data.size = ParseHpsMeasure(ValText(property)).value_or(data.size);
      data.sizeAuto = false;
      break;
    default: break;
  }
}

void ReadDropDownData(const Element& property, FormFieldData& data) {
  switch (property.WordName()) {
    case El::default_: data.defaultValue = property.ReadValInt(0).value_or(0); break;
    case El::result:
      // Unlike the default above, this falls back to kUnset and not to 0, so that a missing choice
      // is not taken for the first entry.
      data.result = property.ReadValInt(FormFieldData::kUnset).value_or(FormFieldData::kUnset);
      break;
    case El::listEntry: data.listEntries.emplace_back(ValText(property)); break;
    default: break;
  }
}

void ReadTextInputData(const Element& property, FormFieldData& data) {
  switch (property.WordName()) {
    case El::default_: data.defaultText = ValText(property); break;
    case El::format: data.format = ValText(property); break;
    case El::type:
      data.textType = property.ReadValName<TextInputType>().value_or(TextInputType::regular);
      break;
    case El::maxLength:
      // An unreadable length becomes 0, and one that is too long is cut to the limit.
      data.maxLength = std::min(property.ReadValUnsigned(0).value_or(0), FormFieldData::kMaxTextLength);
      break;
    default: break;
  }
}

}  // namespace

FormFieldData ReadFormFieldData(const Element& ffData) {
  FormFieldData data;
  // Holds the record by reference, so the container readers add to the same data as the cases
  // below.
  const auto readChildren = [&data](const Element& parent, auto read) {
    for (const Element& property : parent.Children()) read(property, data);
  };
  for (const Element& child : ffData.Children()) {
    switch (child.WordName()) {
      case El::name: data.name = ValText(child); break;
      case El::enabled: data.enabled = child.ReadValOnOff(); break;
      case El::calcOnExit: data.calcOnExit = child.ReadValOnOff(); break;
      case El::entryMacro: data.entryMacro = ValText(child); break;
      case El::exitMacro: data.exitMacro = ValText(child); break;
      case El::helpText: data.help = ReadFormFieldHint(child); break;
      case El::statusText: data.status = ReadFormFieldHint(child); break;
      case El::checkBox: readChildren(child, ReadCheckBoxData); break;
      case El::ddList: readChildren(child, ReadDropDownData); break;
      case El::textInput: readChildren(child, ReadTextInputData); break;
      default: break;
    }
  }
  return data;
}

}  // namespace nq

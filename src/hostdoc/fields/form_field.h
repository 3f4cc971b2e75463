// The properties of a legacy form field, and the items as which a stored field keeps them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/vocabulary.h"
#include "hostdoc/fields/field_type.h"

namespace nq {

QV_VOCABULARY(TextInputType, calculated, currentDate, currentTime, date, number, regular)

/// The help or status text of a form field.
struct FormFieldHint {
  std::u16string text;
  bool isLiteral = false;  // otherwise the text names an AutoText entry
};

/// What w:ffData says about a text input, a check box or a drop-down list.
struct FormFieldData {
  static constexpr uint32_t kUnset = 25;  // as a result or a default
  static constexpr size_t kMaxListEntries = 25;
  static constexpr size_t kMaxListEntryLength = 50;
  static constexpr uint32_t kMaxTextLength = 32767;

  std::u16string name;
  bool enabled = true;
  bool calcOnExit = false;
  std::u16string entryMacro;
  std::u16string exitMacro;
  FormFieldHint help;
  FormFieldHint status;

  TextInputType textType = TextInputType::regular;
  std::u16string defaultText;
  std::u16string format;
  uint32_t maxLength = 0;  // 0: no limit

  // For a check box 1 is checked; for a drop-down list they are indexes of its entries.
  uint32_t result = kUnset;
  uint32_t defaultValue = 0;

  bool sizeAuto = true;
  uint32_t size = 0;  // half-points

  std::vector<std::u16string> listEntries;

  /// Keeps the list within what Word accepts: a long entry is cut, and one too many is left out.
  void AddListEntry(std::u16string_view entry);
};

/// The tokens that follow the keyword in a stored form field, such as `w:name w:val="Text1"`.
std::vector<std::u16string> BuildFormFieldXml(const FormFieldData& data, FieldType type);

/// Reads those tokens back. The host may also write them as switches, such as `\name Text1`.
FormFieldData ParseFormFieldText(std::span<const std::u16string> items, FieldType type);

}  // namespace nq

// What the import needs to know of a content control's w:sdtPr. The rest travels in its stored XML.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/flags.h"
#include "hostdoc/fields/field_payloads.h"
#include "hostdoc/fields/field_type.h"
#include "hostdoc/format/run_record.h"
#include "import/engine/content_reader.h"
#include "import/sax/element.h"

namespace nq {

// An equation may stand where a form control could, but the host has no control that shows one.
enum class ControlType : uint8_t { kText, kDropDownList, kComboBox, kCheckBox, kDate, kEquation, kOther };

struct ControlProperties {
  ControlType type = ControlType::kText;
  std::optional<Element> typeElement;
  Flags<HostFieldFlag> lock;
  bool showsPlaceholder = false;
  bool isTableOfContents = false;

  /// Whether it takes the place of a form control, which its enclosing controls then give up.
  bool CanBeFormControl(ContentLevel level) const {
    if (type == ControlType::kText || type == ControlType::kEquation) return true;
    return type != ControlType::kOther && level != ContentLevel::kRow;
  }
};

ControlProperties ReadControlProperties(const Element& control);

/// The filter's own field type of a control stored at `level`.
FieldType ControlFieldType(ContentLevel level);

// Each takes the type element of its kind of control.
std::vector<std::u16string> ReadListItems(const Element& list);
CheckBoxGlyphs ReadCheckBoxGlyphs(const Element& checkBox);
DateFieldPayload ReadControlDate(const Element& date);

}  // namespace nq

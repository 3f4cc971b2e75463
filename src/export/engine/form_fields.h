// The host's form controls and stored form fields as legacy form fields.
#pragma once

#include <cstdint>
#include <optional>

#include "export/model/story_block.h"
#include "hostdoc/fields/form_field.h"

namespace nq::exp {

struct FormField {
  FieldType type = FieldType::kFormText;
  FormFieldData data;
  bool needsPlaceholder = false;  // a text input with nothing to show
};

/// Nothing for any other field. `emptyDropDownCount` numbers the names of lists without entries.
std::optional<FormField> MakeFormField(const StoryBlock& block, const FieldSpan& span,
                                       uint32_t& emptyDropDownCount);

}  // namespace nq::exp

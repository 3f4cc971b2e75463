// The w:ffData of a legacy form field.
#pragma once

#include "hostdoc/fields/form_field.h"
#include "import/sax/element.h"

namespace nq {

FormFieldData ReadFormFieldData(const Element& ffData);

}  // namespace nq

// The w:ffData of a legacy form field.
#pragma once

#include "hostdoc/fields/form_field.h"
#include "xml/tree.h"

namespace nq::exp {

/// Adds it to the w:fldChar that begins the field. A type that is no form field's fails the export.
void WriteFormFieldData(const FormFieldData& data, FieldType type, xml::Node fieldChar);

}  // namespace nq::exp

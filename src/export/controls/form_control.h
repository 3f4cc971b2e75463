// The host's own check boxes, lists, dates and text inputs as content controls.
#pragma once

#include "export/model/story_block.h"
#include "xml/tree.h"

namespace nq::exp {

/// Whether the field is a form control that a content control can stand for.
bool IsConvertibleFormControl(const StoryBlock& block, const FieldSpan& span);

/// Adds the w:sdtPr of such a field to `sdt`.
void WriteFormControlProperties(const StoryBlock& block, const FieldSpan& span, uint32_t id, xml::Node sdt);

}  // namespace nq::exp

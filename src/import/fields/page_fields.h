// Page numbers and page counts, which the host computes itself in headers and footers.
#pragma once

#include "import/fields/current_field.h"
#include "import/fields/instruction.h"

namespace nq {

// Each is false when it made no field, so that the result in the document must stand for it.

bool BeginPageNumberField(const FieldInstruction& instruction, StoryWriter& writer, CurrentField& field);
bool BeginPageCountField(const FieldInstruction& instruction, StoryWriter& writer, CurrentField& field);

/// For w:pgNum.
void WritePlainPageNumber(StoryWriter& writer, CurrentField& field);

}  // namespace nq

// The data with which a field is kept for the way back.
#pragma once

#include <string>
#include <vector>

#include "core/bytes.h"
#include "import/fields/instruction.h"

namespace nq {

/// The keyword, then each argument, then each switch with its arguments.
Bytes BuildStoredInstruction(const FieldInstruction& instruction);

/// The keyword, then the items as they are.
Bytes BuildStoredField(FieldType type, std::vector<std::u16string> items);

}  // namespace nq

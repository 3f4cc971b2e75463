// The SYMBOL field, which becomes the one character that it names.
#pragma once

#include "import/fields/instruction.h"

namespace nq {

class StoryWriter;

/// False when the instruction names no character.
bool ProcessSymbolInstruction(const FieldInstruction& instruction, StoryWriter& writer);

}  // namespace nq

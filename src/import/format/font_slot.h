// Which of a run's four fonts shows a character.
#pragma once

#include "import/format/char_format.h"

namespace nq {

FontSlot FontSlotOfChar(char16_t c, const CharFormat& format, const FontList& fonts);

}  // namespace nq

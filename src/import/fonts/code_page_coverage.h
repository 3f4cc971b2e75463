// Which Windows code pages can encode a character.
#pragma once

#include <cstdint>

namespace nq {

/// The font-signature bits of those among the code pages 1250 to 1258, 874 and 932 that have the character; 0
/// for ASCII and for the ideographs, which never decide a code page.
uint32_t CodePageBitsOfChar(char16_t c);

}  // namespace nq

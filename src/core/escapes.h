// Text that stands for other text or for bytes: character entities, "_xHHHH_" escapes and base64.
#pragma once

#include <string>
#include <string_view>

#include "core/bytes.h"

namespace nq {

/// The character of an entity such as "amp" or "#65", given without "&" and ";"; 0 when there is none.
char16_t DecodeCharEntity(std::u16string_view name);

enum class TabsAndLineFeeds { kKeep, kEscape };
/// Escapes what XML cannot carry, and whatever would read back as an escape. Cuts the text at a NUL.
std::u16string EncodeXstringEscapes(std::u16string_view text,
                                    TabsAndLineFeeds layout = TabsAndLineFeeds::kKeep);
/// Escapes of characters below `lowest` stay as they are written.
std::u16string DecodeXstringEscapes(std::u16string_view text, char16_t lowest = 0);

std::u16string Base64Encode(ByteView bytes);
/// Skips characters outside the alphabet and stops at "="; one beyond Latin-1 gives no bytes at all.
Bytes Base64Decode(std::u16string_view text);

}  // namespace nq

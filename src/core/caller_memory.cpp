/*
 * Measures a host's text one readable region at a time, so that no unit is looked at before its
 * memory has been tested.
 */
#include "core/caller_memory.h"

namespace nq {

std::optional<std::u16string_view> ReadCallerText(const char16_t* text) {
  if (!text) return std::nullopt;
  for (size_t length = 0;;) {
    const std::u16string_view readable(text + length,
                                       GetReadableRegionSize(text + length) / sizeof(char16_t));
    if (readable.empty()) return std::nullopt;
    for (const char16_t c : readable) {
      // The length counts from the start of the text, across regions.
      if (c == 0) return std::u16string_view(text, length);
      ++length;
    }
  }
}

}  // namespace nq

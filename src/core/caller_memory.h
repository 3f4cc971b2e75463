// Pointers that come from the host are tested before use. The tests are slow: once per call, never in a loop.
#pragma once

#include <optional>
#include <string_view>

#include "platform/memory.h"

namespace nq {

using platform::GetReadableRegionSize;
using platform::IsBadReadMemory;
using platform::IsBadWriteMemory;

/// The NUL-terminated text at a caller's address; nothing when the address is null or the text unreadable.
std::optional<std::u16string_view> ReadCallerText(const char16_t* text);

}  // namespace nq

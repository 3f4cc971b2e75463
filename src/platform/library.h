// The library as the system loaded it: the heap that all of its memory comes from, and its own version.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace nq::platform {

/// Whether the library has a heap to allocate from. Without one a conversion does not start.
bool HasHeap();

/// The four parts of the library's file version: on Windows those of the module's version resource, elsewhere
/// those it was built with. Nothing when they cannot be read.
std::optional<std::array<uint32_t, 4>> ReadOwnFileVersion();

}  // namespace nq::platform

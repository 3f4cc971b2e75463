// The versions by which the host and stored documents know this filter.
#pragma once

#include <cstdint>
#include <optional>

namespace nq {

/// Of the host's document format and calling interface.
inline constexpr uint16_t kHostInterfaceVersion = 1800;

struct FileVersion {
  uint32_t major = 0;
  uint32_t minor = 0;
  uint32_t build = 0;
  uint32_t revision = 0;
};

/// The library's own: on Windows those of the DLL's version resource. Nothing when they cannot be read.
std::optional<FileVersion> ReadOwnFileVersion();

}  // namespace nq

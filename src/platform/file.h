// Files that the host has opened. Everything happens at the file's current position.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace nq::platform {

/// A HANDLE on Windows, a descriptor elsewhere.
using FileHandle = intptr_t;
inline constexpr FileHandle kNoFile = -1;

/// The number of bytes from the current position to the end.
std::optional<uint64_t> RemainingFileSize(FileHandle file);
/// False unless the whole buffer was filled.
bool ReadFileFully(FileHandle file, std::span<uint8_t> buffer);
bool WriteFileFully(FileHandle file, std::span<const uint8_t> bytes);
/// Takes the disk space for `count` bytes from the current position without changing what the file holds, so
/// that a full disk fails before the first byte is overwritten. False only when the disk cannot hold them; a
/// pipe, or a file system that cannot say, leaves it to the writing.
bool ReserveFileSpace(FileHandle file, uint64_t count);
/// Ends the file at the current position.
bool CutFile(FileHandle file);
/// True when every write goes to the end of the file, wherever its position stands: a descriptor opened to
/// append, or a handle that may only append.
bool AppendsAlways(FileHandle file);

}  // namespace nq::platform

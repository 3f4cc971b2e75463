// Memory that is shared with the host: movable blocks, and tests of the host's own pointers.
#pragma once

#include <cstddef>

namespace nq::platform {

/// An HGLOBAL on Windows.
using BlockHandle = void*;

/// A zero-filled movable block, or null.
BlockHandle AllocateBlock(size_t size);
/// A handle that names no block, which a host may pass for one, is not followed: it is not freed, locks as
/// null and has the size 0.
void FreeBlock(BlockHandle block);
void* LockBlock(BlockHandle block);
void UnlockBlock(BlockHandle block);
size_t BlockSize(BlockHandle block);

bool IsBadReadMemory(const void* address, size_t count);
bool IsBadWriteMemory(const void* address, size_t count);
/// The bytes from `address` to the end of its region of memory; 0 when that cannot be read.
size_t GetReadableRegionSize(const void* address);

/// Overwrites with zeros in a way that the compiler cannot leave out.
void WipeMemory(void* address, size_t count);

}  // namespace nq::platform

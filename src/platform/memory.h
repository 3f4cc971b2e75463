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

/// Pages of their own for a buffer of many megabytes, readable and writable; null when there is no room.
/// Sizes are multiples of PageSize().
void* AllocatePages(size_t size);
/// Moves the pages to a larger place where that is needed, without a second copy beside the first where the
/// system can; null, and the pages unchanged, when there is no room.
void* ResizePages(void* pages, size_t size, size_t newSize);
void FreePages(void* pages, size_t size);
/// Gives back whole pages at the front of what AllocatePages gave, which are not read again; FreePages still
/// frees the rest.
void ReleasePages(void* pages, size_t size);
size_t PageSize();

/// Overwrites with zeros in a way that the compiler cannot leave out.
void WipeMemory(void* address, size_t count);

}  // namespace nq::platform

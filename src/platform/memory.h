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
/// Frees what AllocatePages gave, of which the first `released` bytes went back already.
void FreePages(void* pages, size_t size, size_t released);
/// Gives back whole pages of what AllocatePages gave, which are not read again. Each page goes back once:
/// where it lay, the system may already have placed something else.
void ReleasePages(void* pages, size_t size);
size_t PageSize();

/// Overwrites with zeros in a way that the compiler cannot leave out.
void WipeMemory(void* address, size_t count);

}  // namespace nq::platform

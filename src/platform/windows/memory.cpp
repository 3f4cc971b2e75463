#include "platform/memory.h"

#include <cstdint>
#include <cstring>

#include "platform/windows/win32.h"

namespace nq::platform {
namespace {

constexpr DWORD kUnreadablePages = PAGE_NOACCESS | PAGE_EXECUTE | PAGE_GUARD;
constexpr DWORD kUnwritablePages = kUnreadablePages | PAGE_READONLY | PAGE_EXECUTE_READ;

/// From the address to the end of its region; 0 when that is not committed or has one of the protections.
size_t BytesLeftInRegion(uintptr_t address, DWORD refusedProtections) {
  MEMORY_BASIC_INFORMATION region;
  if (address == 0 || VirtualQuery(reinterpret_cast<void*>(address), &region, sizeof(region)) == 0) return 0;
  if (region.State != MEM_COMMIT || (region.Protect & refusedProtections) != 0) return 0;
  return reinterpret_cast<uintptr_t>(region.BaseAddress) + region.RegionSize - address;
}

bool IsBadMemory(const void* address, size_t count, DWORD refusedProtections) {
  for (size_t passed = 0; passed < count;) {
    const size_t left = BytesLeftInRegion(reinterpret_cast<uintptr_t>(address) + passed, refusedProtections);
    if (left == 0) return true;
    passed += left;
  }
  return false;
}

}  // namespace

BlockHandle AllocateBlock(size_t size) { return GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size); }
void FreeBlock(BlockHandle block) { GlobalFree(block); }
void* LockBlock(BlockHandle block) { return GlobalLock(block); }
void UnlockBlock(BlockHandle block) { GlobalUnlock(block); }
size_t BlockSize(BlockHandle block) { return GlobalSize(block); }

void* AllocatePages(size_t size) {
  return VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

void* ResizePages(void* pages, size_t size, size_t newSize) {
  void* const moved = AllocatePages(newSize);
  if (!moved) return nullptr;
  std::memcpy(moved, pages, size);
  FreePages(pages, size, 0);
  return moved;
}

// A reservation is freed whole, the pages that were decommitted with it.
void FreePages(void* pages, size_t, size_t) { VirtualFree(pages, 0, MEM_RELEASE); }

// Decommitted: the memory goes back, the addresses stay reserved until the whole is freed.
void ReleasePages(void* pages, size_t size) { VirtualFree(pages, size, MEM_DECOMMIT); }

size_t PageSize() {
  SYSTEM_INFO system;
  GetSystemInfo(&system);
  return system.dwPageSize;
}

bool IsBadReadMemory(const void* address, size_t count) {
  return IsBadMemory(address, count, kUnreadablePages);
}
bool IsBadWriteMemory(const void* address, size_t count) {
  return IsBadMemory(address, count, kUnwritablePages);
}

size_t GetReadableRegionSize(const void* address) {
  return BytesLeftInRegion(reinterpret_cast<uintptr_t>(address), kUnreadablePages);
}

void WipeMemory(void* address, size_t count) { SecureZeroMemory(address, count); }

}  // namespace nq::platform

#include "platform/memory.h"

#include <linux/futex.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace nq::platform {
namespace {

/// Stands in front of a block's bytes; its address is the handle.
struct alignas(std::max_align_t) BlockHeader {
  size_t size;
  uintptr_t seal;  // tells a block from any other memory that a host might pass as one
};

constexpr size_t kBlockAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

uintptr_t SealOf(const BlockHeader* header) {
  constexpr uintptr_t kKey = 0x9E3779B97F4A7C15;
  return reinterpret_cast<uintptr_t>(header) ^ kKey;
}

enum class Access { kRead, kWrite };

/// Asks the kernel whether one page allows the access, without changing a byte of it: a futex operation reads
/// its first word, waiting for no time, or adds 0 to it, and fails instead of faulting.
bool PageAllows(uintptr_t page, Access access) {
  constexpr timespec kNoWait{};
  constexpr uint32_t kAddZero = FUTEX_OP(FUTEX_OP_ADD, 0, FUTEX_OP_CMP_EQ, 0);
  auto* const word = reinterpret_cast<uint32_t*>(page);
  uint32_t nobodyWaits = 0;
  const long answer =
      access == Access::kRead
          ? syscall(SYS_futex, word, FUTEX_WAIT_PRIVATE, 0, &kNoWait, nullptr, 0)
          : syscall(SYS_futex, &nobodyWaits, FUTEX_WAKE_OP_PRIVATE, 0, nullptr, word, kAddZero);
  return answer >= 0 || errno != EFAULT;
}

/// AccessibleBytes where the memory map cannot be read, page by page.
size_t AccessiblePages(const void* address, Access access, size_t enough) {
  const auto start = reinterpret_cast<uintptr_t>(address);
  const auto pageSize = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  uintptr_t reached = start;
  while (reached - start < enough && reached != 0 && PageAllows(reached & ~(pageSize - 1), access))
    reached = (reached | (pageSize - 1)) + 1;
  return reached - start;
}

/// How many bytes from `address` on allow the access, by the process's memory map. Stops at the end of the
/// first mapping that brings the count to `enough`.
size_t AccessibleBytes(const void* address, Access access, size_t enough) {
  const std::unique_ptr<FILE, int (*)(FILE*)> map(std::fopen("/proc/self/maps", "re"), std::fclose);
  // A sandbox may hide the map.
  if (!map) return AccessiblePages(address, access, enough);

  const auto start = reinterpret_cast<uintptr_t>(address);
  uintptr_t reached = start;
  uintptr_t first = 0;
  uintptr_t end = 0;
  char rights[5] = {};
  while (reached - start < enough &&
         std::fscanf(map.get(), "%" SCNxPTR "-%" SCNxPTR " %4s%*[^\n]", &first, &end, rights) == 3) {
    if (end <= reached) continue;
    if (first > reached || rights[0] != 'r' || (access == Access::kWrite && rights[1] != 'w')) break;
    reached = end;
  }
  return reached - start;
}

/// The header of a block that AllocateBlock made, or null for any other handle, as GlobalLock refuses one.
BlockHeader* HeaderOf(BlockHandle block) {
  // Operator new aligns every block so, and its header then lies within one page.
  static_assert(sizeof(BlockHeader) <= kBlockAlignment);
  const auto start = reinterpret_cast<uintptr_t>(block);
  if (start == 0 || start % kBlockAlignment != 0) return nullptr;
  const auto pageSize = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  if (!PageAllows(start & ~(pageSize - 1), Access::kRead)) return nullptr;
  auto* const header = static_cast<BlockHeader*>(block);
  return header->seal == SealOf(header) ? header : nullptr;
}

}  // namespace

BlockHandle AllocateBlock(size_t size) {
  if (size > PTRDIFF_MAX - sizeof(BlockHeader)) return nullptr;
  void* memory = ::operator new(sizeof(BlockHeader) + size, std::nothrow);
  if (!memory) return nullptr;
  auto* header = new (memory) BlockHeader{size, 0};
  header->seal = SealOf(header);
  std::memset(header + 1, 0, size);
  return header;
}

void FreeBlock(BlockHandle block) {
  BlockHeader* const header = HeaderOf(block);
  if (!header) return;
  header->seal = 0;  // a handle that is used again after this names no block
  ::operator delete(header);
}

void* LockBlock(BlockHandle block) {
  BlockHeader* const header = HeaderOf(block);
  return header ? header + 1 : nullptr;
}

void UnlockBlock(BlockHandle) {}

size_t BlockSize(BlockHandle block) {
  const BlockHeader* const header = HeaderOf(block);
  return header ? header->size : 0;
}

void* AllocatePages(size_t size) {
  void* const pages = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return pages == MAP_FAILED ? nullptr : pages;
}

// The kernel moves the page tables, not the bytes.
void* ResizePages(void* pages, size_t size, size_t newSize) {
  void* const moved = mremap(pages, size, newSize, MREMAP_MAYMOVE);
  return moved == MAP_FAILED ? nullptr : moved;
}

void FreePages(void* pages, size_t size, size_t released) {
  if (size > released) munmap(static_cast<std::byte*>(pages) + released, size - released);
}

// Unmapped, so that the address space goes back too: a process may be held to less than it has memory.
void ReleasePages(void* pages, size_t size) { munmap(pages, size); }

size_t PageSize() { return static_cast<size_t>(sysconf(_SC_PAGESIZE)); }

bool IsBadReadMemory(const void* address, size_t count) {
  return AccessibleBytes(address, Access::kRead, count) < count;
}
bool IsBadWriteMemory(const void* address, size_t count) {
  return AccessibleBytes(address, Access::kWrite, count) < count;
}
size_t GetReadableRegionSize(const void* address) {
  return AccessibleBytes(address, Access::kRead, sizeof(char16_t));
}

void WipeMemory(void* address, size_t count) {
  if (count > 0) explicit_bzero(address, count);
}

}  // namespace nq::platform

/*
 * Commits three adjacent pages in one allocation and then restricts the second and third, filling
 * the second while it can still be written.
 */
#include "support/pages.h"

#include <cstring>
#include <new>

#include "platform/windows/win32.h"

namespace nq::test {

Pages::Pages()
    : start_(
          static_cast<char*>(VirtualAlloc(nullptr, 3 * Size(), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE))) {
  if (!start_) throw std::bad_alloc();
  std::memset(start_ + Size(), 'x', Size());
  DWORD previous;
  VirtualProtect(start_ + Size(), Size(), PAGE_READONLY, &previous);
  // The first access to a guard page raises an exception and also clears its guard status, so a
  // later access no longer raises it.
  VirtualProtect(start_ + 2 * Size(), Size(), PAGE_READWRITE | PAGE_GUARD, &previous);
}

// MEM_RELEASE demands a size of 0 and frees the three pages together.
Pages::~Pages() { VirtualFree(start_, 0, MEM_RELEASE); }

size_t Pages::Size() {
  SYSTEM_INFO system;
  GetSystemInfo(&system);
  return system.dwPageSize;
}

}  // namespace nq::test

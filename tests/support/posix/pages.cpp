/*
 * Maps three adjacent pages in one call and then narrows the access of the second and third, so
 * both must be set up before the object is used.
 */
#include "support/pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <new>

namespace nq::test {

Pages::Pages()
    : start_(static_cast<char*>(
          mmap(nullptr, 3 * Size(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0))) {
  if (start_ == MAP_FAILED) throw std::bad_alloc();
  // The fill comes before the page turns read-only, since writing to it afterwards would fault.
  std::memset(start_ + Size(), 'x', Size());
  mprotect(start_ + Size(), Size(), PROT_READ);
  mprotect(start_ + 2 * Size(), Size(), PROT_NONE);
}

Pages::~Pages() { munmap(start_, 3 * Size()); }

size_t Pages::Size() { return static_cast<size_t>(sysconf(_SC_PAGESIZE)); }

}  // namespace nq::test

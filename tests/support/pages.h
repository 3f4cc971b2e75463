// Three pages of fresh memory side by side: writable, read-only, and one that cannot be touched.
#pragma once

#include <cstddef>

namespace nq::test {

class Pages {
 public:
  Pages();
  Pages(const Pages&) = delete;
  Pages& operator=(const Pages&) = delete;
  ~Pages();

  static size_t Size();
  char* Writable() const { return start_; }
  /// Filled with 'x', so that text read from there runs into the untouchable page.
  const char* ReadOnly() const { return start_ + Size(); }
  /// A guard page where the system has them.
  const char* Untouchable() const { return start_ + 2 * Size(); }

 private:
  char* start_;
};

}  // namespace nq::test

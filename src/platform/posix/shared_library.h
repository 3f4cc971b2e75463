// Libraries that are loaded on first need, and may be missing.
#pragma once

#include <dlfcn.h>

/// A member of a struct derived from SharedLibrary: the library's function of that name.
// NOLINTNEXTLINE(bugprone-macro-parentheses): a name, not an expression.
#define QV_LIBRARY_FUNCTION(name) decltype(&::name) name = Find<decltype(&::name)>(#name)

namespace nq::platform {

/// Stays loaded for the life of the process.
class SharedLibrary {
 public:
  explicit SharedLibrary(const char* fileName) : handle_(dlopen(fileName, RTLD_LAZY | RTLD_LOCAL)) {}

  /// Whether the library and all its functions were found.
  explicit operator bool() const { return complete_; }

 protected:
  template <class Function>
  Function Find(const char* name) {
    void* address = handle_ ? dlsym(handle_, name) : nullptr;
    if (!address) complete_ = false;
    return reinterpret_cast<Function>(address);
  }

 private:
  void* handle_;
  bool complete_ = true;
};

}  // namespace nq::platform

/*
 * Supplies the Linux side of the system interface: it loads the filter as a shared library, finds
 * its functions by name and leaves block memory to the filter's own functions.
 */
#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>

#include "filter.h"
#include "system.h"

namespace qvhost {
namespace {

void* LoadFilter() {
  constexpr char kFileName[] = "libqvdocx.so";
  std::error_code ignored;
  const auto beside = std::filesystem::read_symlink("/proc/self/exe", ignored).replace_filename(kFileName);
  // A library beside the program is loaded by its full path. Otherwise the bare name lets the
  // dynamic loader search its usual places.
  void* library = dlopen(std::filesystem::exists(beside, ignored) ? beside.c_str() : kFileName, RTLD_LAZY);
  if (!library) throw Failure(QV_FAILURE, std::string("cannot load the filter: ") + dlerror());
  return library;
}

}  // namespace

void* FindFilterFunction(const char* name) {
  // Loaded once. If loading throws, the static stays uninitialised and the next call tries again.
  static void* const library = LoadFilter();
  return dlsym(library, name);
}

QV_Block AllocateBlock(size_t size) { return FILTER_FUNCTION(QV_AllocBlock)(size); }

std::span<uint8_t> BlockBytes(QV_Block block) {
  return {static_cast<uint8_t*>(FILTER_FUNCTION(QV_BlockData)(block)), FILTER_FUNCTION(QV_BlockSize)(block)};
}

void FreeBlock(QV_Block block) { FILTER_FUNCTION(QV_FreeBlock)(block); }

bool MayChangeFile(const std::filesystem::path& path) { return access(path.c_str(), W_OK) == 0; }

}  // namespace qvhost

int main(int argc, char** argv) { return qvhost::Main({argv + 1, argv + argc}); }

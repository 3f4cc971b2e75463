/*
 * Supplies the Windows side of the system interface: blocks are global memory handles, and the
 * filter is a DLL whose functions are found by name.
 */
#include <windows.h>

#include "core/text.h"
#include "filter.h"
#include "system.h"

namespace qvhost {

void* FindFilterFunction(const char* name) {
  static const HMODULE library = LoadLibraryExW(L"qvdocx.dll", nullptr, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
  // The static keeps a null result, so a failed load is not repeated, but each call reports it.
  if (!library) throw Failure(QV_FAILURE, "cannot load the filter: qvdocx.dll must lie beside this program");
  return reinterpret_cast<void*>(GetProcAddress(library, name));
}

// GHND asks for movable, zeroed memory, so the handle must be locked to get an address.
QV_Block AllocateBlock(size_t size) { return GlobalAlloc(GHND, size); }

/// The block stays locked; freeing it does not mind.
std::span<uint8_t> BlockBytes(QV_Block block) {
  return {static_cast<uint8_t*>(GlobalLock(block)), GlobalSize(block)};
}

void FreeBlock(QV_Block block) { GlobalFree(block); }

bool MayChangeFile(const std::filesystem::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) == 0;
}

}  // namespace qvhost

int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> arguments;
  // A wchar_t has 16 bits on Windows, so the argument can be read as UTF-16. The program's name is
  // skipped.
  for (int i = 1; i < argc; ++i) arguments.push_back(nq::ToUtf8(reinterpret_cast<const char16_t*>(argv[i])));
  return qvhost::Main(arguments);
}

#include "platform/library.h"

#include <cstring>
#include <new>
#include <string_view>

#include "platform/call_guard.h"
#include "platform/windows/library.h"

namespace nq::platform {
namespace {

/// Written when the system loads and unloads the library, and before that by the first allocation of a static
/// initialiser; both happen before any conversion can run.
struct ModuleGlobals {
  HMODULE module = nullptr;  ///< null in a program that holds the library's code itself
  HANDLE heap = nullptr;
  bool ownHeap = false;
};

constinit ModuleGlobals globals;

/// The process heap, or a growable heap of the library's own when that cannot be had.
bool EnsureHeap(size_t initialSize) {
  if (globals.heap) return true;
  globals.heap = GetProcessHeap();
  if (!globals.heap) {
    globals.heap = HeapCreate(0, initialSize, 0);
    globals.ownHeap = globals.heap != nullptr;
  }
  return globals.heap != nullptr;
}

void DestroyOwnHeap() {
  if (globals.ownHeap) HeapDestroy(globals.heap);
  globals.ownHeap = false;
  globals.heap = nullptr;
}

void* HeapAllocZeroed(size_t size) noexcept {
  if (!globals.heap && !EnsureHeap(1)) return nullptr;
  return HeapAlloc(globals.heap, HEAP_ZERO_MEMORY, size == 0 ? 1 : size);
}

void HeapFreeBlock(void* block) noexcept {
  if (block && globals.heap) HeapFree(globals.heap, 0, block);
}

/// The start of a version resource: its lengths, its type and then its key text.
struct VersionHeader {
  uint16_t totalLength;
  uint16_t valueLength;
  uint16_t type;
};

const auto kVersionResourceType = MAKEINTRESOURCEW(16);  // RT_VERSION, in its wide form
constexpr uint32_t kFixedInfoSignature = 0xFEEF04BD;
constexpr uint16_t kLeastTotalLength = 60;
constexpr uint16_t kLeastValueLength = 52;

/// The resource as the module holds it; nothing when it is not a sound version resource.
std::optional<std::array<uint32_t, 4>> ParseVersionResource(const uint8_t* resource, size_t size) {
  VersionHeader header;
  if (size < sizeof(header)) return std::nullopt;
  std::memcpy(&header, resource, sizeof(header));
  if (header.totalLength < kLeastTotalLength || header.valueLength < kLeastValueLength || header.type != 0 ||
      header.totalLength > size) {
    return std::nullopt;
  }
  const std::u16string_view rest(reinterpret_cast<const char16_t*>(resource + sizeof(header)),
                                 (header.totalLength - sizeof(header)) / sizeof(char16_t));
  const size_t keyLength = rest.find(u'\0');
  if (keyLength == std::u16string_view::npos) return std::nullopt;
  const size_t fixedInfo = (sizeof(header) + (keyLength + 1) * sizeof(char16_t) + 3) & ~size_t{3};
  // The signature, the structure's version, then the file version's two double words.
  uint32_t words[4];
  if (fixedInfo + sizeof(words) > header.totalLength) return std::nullopt;
  std::memcpy(words, resource + fixedInfo, sizeof(words));
  if (words[0] != kFixedInfoSignature) return std::nullopt;
  return std::array<uint32_t, 4>{words[2] >> 16, words[2] & 0xFFFF, words[3] >> 16, words[3] & 0xFFFF};
}

}  // namespace

bool OnProcessAttach(HMODULE module) {
  if (globals.module) OnProcessDetach();
  globals.module = module;
  return EnsureHeap(1);
}

void OnProcessDetach() {
  DestroyOwnHeap();
  globals = {};
}

bool HasHeap() { return globals.heap != nullptr; }

std::optional<std::array<uint32_t, 4>> ReadOwnFileVersion() {
  std::optional<std::array<uint32_t, 4>> version;
  // Without a module of its own, the resource is the program's, which has none.
  RunGuarded([&] {
    const HRSRC found =
        FindResourceW(globals.module, MAKEINTRESOURCEW(VS_VERSION_INFO), kVersionResourceType);
    const HGLOBAL loaded = found ? LoadResource(globals.module, found) : nullptr;
    const void* resource = loaded ? LockResource(loaded) : nullptr;
    if (resource)
      version =
          ParseVersionResource(static_cast<const uint8_t*>(resource), SizeofResource(globals.module, found));
  });
  return version;
}

}  // namespace nq::platform

// Every byte that the library takes comes from its heap, zero-filled.
void* operator new(size_t size) {
  void* block = nq::platform::HeapAllocZeroed(size);
  if (!block) throw std::bad_alloc();
  return block;
}
void* operator new[](size_t size) { return operator new(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  return nq::platform::HeapAllocZeroed(size);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
  return nq::platform::HeapAllocZeroed(size);
}
void operator delete(void* block) noexcept { nq::platform::HeapFreeBlock(block); }
void operator delete[](void* block) noexcept { nq::platform::HeapFreeBlock(block); }
void operator delete(void* block, size_t) noexcept { nq::platform::HeapFreeBlock(block); }
void operator delete[](void* block, size_t) noexcept { nq::platform::HeapFreeBlock(block); }

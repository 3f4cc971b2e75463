#include "platform/library.h"

namespace nq::platform {

// operator new is the heap here.
bool HasHeap() { return true; }

std::optional<std::array<uint32_t, 4>> ReadOwnFileVersion() {
  return std::array<uint32_t, 4>{QV_FILE_VERSION};
}

}  // namespace nq::platform

/*
 * Turns the platform layer's four version parts, in order, into named fields, or returns nothing.
 */
#include "core/version.h"

#include "platform/library.h"

namespace nq {

std::optional<FileVersion> ReadOwnFileVersion() {
  const auto parts = platform::ReadOwnFileVersion();
  if (!parts) return std::nullopt;
  return FileVersion{(*parts)[0], (*parts)[1], (*parts)[2], (*parts)[3]};
}

}  // namespace nq

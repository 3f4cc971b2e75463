// The bytes of the package to import, from whichever of its three sources the host has chosen.
#pragma once

#include <cstddef>
#include <optional>

#include "core/bytes.h"
#include "core/global_block.h"
#include "platform/file.h"

namespace nq {

/// The first one that is given counts.
struct PackageSource {
  BlockHandle block = nullptr;
  platform::FileHandle file = platform::kNoFile;  // from its position to its end
  const void* address = nullptr;
  size_t sizeAtAddress = 0;  // 0 for all that can be read there
};

/// A block or an address stays the host's and is read in place.
class PackageInput {
 public:
  explicit PackageInput(const PackageSource& source);

  ByteView View() const { return bytes_; }

 private:
  void ReadInputFromGlobalBlock(BlockHandle block);
  void ReadInputFromFile(platform::FileHandle file);
  void ReadInputFromAddress(const void* address, size_t size);

  std::optional<LockedBlock> lock_;
  Bytes fileContent_;
  ByteView bytes_;
};

}  // namespace nq

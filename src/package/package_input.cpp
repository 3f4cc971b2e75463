/*
 * Brings a global block, a file or a plain address to one view of bytes. The constructor takes the
 * first source given, and each reader checks the size before it sets the view. A block stays
 * locked through `lock_` and a file's bytes are owned here, while memory at an address is only
 * referred to.
 */
#include "package/package_input.h"

#include <cstdint>
#include <limits>

#include "core/caller_memory.h"
#include "core/error.h"

namespace nq {
namespace {

void CheckInputSize(uint64_t size) {
  constexpr uint64_t kSmallestInput = 10;
  // Both limits are allowed: 10 and 4294967295 bytes pass, 9 and 4294967296 do not.
  if (size < kSmallestInput || size > std::numeric_limits<uint32_t>::max())
    ThrowError(ErrorCode::kInvalidInput);
}

}  // namespace

PackageInput::PackageInput(const PackageSource& source) {
  if (source.block) {
    ReadInputFromGlobalBlock(source.block);
  } else if (source.file != platform::kNoFile) {
    ReadInputFromFile(source.file);
  } else if (source.address) {
    ReadInputFromAddress(source.address, source.sizeAtAddress);
  } else {
    ThrowError(ErrorCode::kUnreadable);
  }
}

void PackageInput::ReadInputFromGlobalBlock(BlockHandle block) {
  CheckInputSize(platform::BlockSize(block));
  bytes_ = lock_.emplace(block).View();
}

void PackageInput::ReadInputFromFile(platform::FileHandle file) {
  // A handle that does not even tell its size, a closed one for instance, cannot be read.
  const std::optional<uint64_t> size = platform::RemainingFileSize(file);
  if (!size) ThrowError(ErrorCode::kUnreadable);
  // Must come before the resize, so that an oversized file is refused before memory is taken for
  // it.
  CheckInputSize(*size);
  fileContent_.resize(*size);
  if (!platform::ReadFileFully(file, fileContent_)) ThrowError(ErrorCode::kUnreadable);
  bytes_ = fileContent_;
}

void PackageInput::ReadInputFromAddress(const void* address, size_t size) {
  // A size that reaches beyond readable memory is replaced, not refused; the check below then
  // judges the new size.
  if (size == 0 || IsBadReadMemory(address, size)) size = GetReadableRegionSize(address);
  CheckInputSize(size);
  bytes_ = {static_cast<const uint8_t*>(address), size};
}

}  // namespace nq

/*
 * Creates, frees and locks the global memory blocks. CGlobalBlock owns a handle and LockedBlock
 * gives access to the bytes for as long as it lives, so the lock must end before the block is
 * freed. A failed allocation or lock is reported as std::bad_alloc.
 */
#include "core/global_block.h"

#include <algorithm>
#include <new>

namespace nq {
namespace {

/// A block of `size` bytes that starts with `bytes`.
CGlobalBlock MakeGlobalBlock(ByteView bytes, size_t size) {
  // `size` must be at least the length of `bytes`, as the copy below does not check it.
  CGlobalBlock block(platform::AllocateBlock(size));
  if (!block) throw std::bad_alloc();
  // Declared after `block`, so it is unlocked before `block` is destroyed. If locking throws,
  // `block` frees the memory.
  const LockedBlock locked(block.Handle());
  std::copy(bytes.begin(), bytes.end(), locked.Writable().begin());
  return block;
}

}  // namespace

CGlobalBlock::CGlobalBlock(ByteView bytes) {
  if (!bytes.empty()) handle_ = MakeGlobalBlock(bytes, bytes.size()).HandOver();
}

CGlobalBlock::~CGlobalBlock() {
  // The handle is null after HandOver or a move, and then there is nothing to free.
  if (handle_) platform::FreeBlock(handle_);
}

LockedBlock::LockedBlock(BlockHandle handle) : handle_(handle) {
  const size_t size = handle ? platform::BlockSize(handle) : 0;
  // Leaves `bytes_` empty, which tells the destructor that no lock was taken.
  if (size == 0) return;
  auto* data = static_cast<uint8_t*>(platform::LockBlock(handle));
  if (!data) throw std::bad_alloc();
  bytes_ = {data, size};
}

LockedBlock::~LockedBlock() {
  if (!bytes_.empty()) platform::UnlockBlock(handle_);
}

CGlobalBlock AllocateGlobalBlock(size_t size) { return MakeGlobalBlock({}, size); }

CGlobalBlock CopyStringToGlobal(std::u16string_view text) {
  // Only the characters are copied; the NUL is the zero-filled rest of the block. "ab" takes 6
  // bytes, of which 4 are copied.
  return MakeGlobalBlock(AsBytes(text), (text.size() + 1) * sizeof(char16_t));
}

}  // namespace nq

// The movable memory blocks in which documents and properties travel between the host and the filter.
#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "core/bytes.h"
#include "platform/memory.h"

namespace nq {

using platform::BlockHandle;

/// Owns one block until it is handed over.
class CGlobalBlock {
 public:
  CGlobalBlock() = default;
  /// Takes over a block that someone else made.
  explicit CGlobalBlock(BlockHandle handle) : handle_(handle) {}
  /// A new block with a copy of the bytes; no block for no bytes.
  explicit CGlobalBlock(ByteView bytes);
  CGlobalBlock(CGlobalBlock&& other) noexcept : handle_(other.HandOver()) {}
  CGlobalBlock& operator=(CGlobalBlock&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~CGlobalBlock();

  explicit operator bool() const { return handle_ != nullptr; }
  BlockHandle Handle() const { return handle_; }
  /// From now on the block is the host's to free.
  [[nodiscard]] BlockHandle HandOver() { return std::exchange(handle_, nullptr); }

 private:
  BlockHandle handle_ = nullptr;
};

/// Keeps a block locked, whoever owns it. A null handle or an empty block has no bytes.
class LockedBlock {
 public:
  explicit LockedBlock(BlockHandle handle);
  LockedBlock(const LockedBlock&) = delete;
  LockedBlock& operator=(const LockedBlock&) = delete;
  ~LockedBlock();

  ByteView View() const { return bytes_; }
  std::span<uint8_t> Writable() const { return bytes_; }

 private:
  BlockHandle handle_;
  std::span<uint8_t> bytes_;
};

/// A new zero-filled block; fails with 3 when there is no memory for it.
CGlobalBlock AllocateGlobalBlock(size_t size);

/// A new block with the text and its NUL.
CGlobalBlock CopyStringToGlobal(std::u16string_view text);

}  // namespace nq

// The blocks of a story as the export reads them. A view borrows from the host's document and must not
// outlive it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <vector>

#include "hostdoc/format/text_block.h"

namespace nq {

class HostBlockView : public HostTextBlock {
 public:
  explicit HostBlockView(ByteReader& in);

  /// The first record with this id in this group; null when there is none.
  const HostRecord* FindBlockRecord(uint32_t id, HostFieldKind group) const;

  ByteView bytes;    // the block as it is stored
  size_t index = 0;  // in its chain, from 0
  bool isLast = true;

 private:
  std::unordered_map<uint64_t, size_t> recordIndex_;
};

/// The blocks of a story. Each is read and checked when the chain is made, and the first of them stay as they
/// were read. Those beyond the first `kKeptBytes` of a long story are read anew whenever they are visited, so
/// that its text and records never lie decoded as a whole beside the host's document, which holds them
/// already.
class HostBlockChain {
 public:
  /// A block that stays readable for as long as it is held.
  using Block = std::shared_ptr<const HostBlockView>;
  class Iterator;

  static constexpr size_t kKeptBytes = size_t{32} << 20;

  HostBlockChain() = default;
  /// Reads `count` consecutive blocks and gives each its place in the story.
  HostBlockChain(ByteReader& in, size_t count, size_t keptBytes = kKeptBytes);

  size_t Count() const { return stored_.size(); }
  bool empty() const { return stored_.empty(); }
  /// Throws std::out_of_range past the last block.
  Block At(size_t index) const;
  Block Front() const { return At(0); }
  Block Back() const { return At(Count() - 1); }
  /// The characters of a block, without its final NUL.
  uint32_t LengthOf(size_t index) const { return stored_.at(index).length; }

  Iterator begin() const;
  Iterator end() const;

 private:
  struct StoredBlock {
    ByteView bytes;
    uint32_t storyOffset = 0;
    uint32_t length = 0;
    Block kept;  // null when the block is read on each visit
  };

  Block Read(size_t index) const;

  std::vector<StoredBlock> stored_;
};

/// Visits the blocks in order. What it points at stays readable until it moves on.
class HostBlockChain::Iterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = HostBlockView;
  using difference_type = std::ptrdiff_t;
  using pointer = const HostBlockView*;
  using reference = const HostBlockView&;

  Iterator() = default;
  Iterator(const HostBlockChain& chain, size_t index) : chain_(&chain), index_(index) {}

  reference operator*() const {
    if (!held_) held_ = chain_->At(index_);
    return *held_;
  }
  pointer operator->() const { return &**this; }
  Iterator& operator++() {
    ++index_;
    held_.reset();
    return *this;
  }
  void operator++(int) { ++*this; }
  bool operator==(const Iterator& other) const { return index_ == other.index_; }

 private:
  const HostBlockChain* chain_ = nullptr;
  size_t index_ = 0;
  mutable Block held_;
};

inline HostBlockChain::Iterator HostBlockChain::begin() const { return Iterator(*this, 0); }
inline HostBlockChain::Iterator HostBlockChain::end() const { return Iterator(*this, Count()); }

/// Reads `count` consecutive blocks and gives each its place in the story.
inline HostBlockChain ReadHostBlockChain(ByteReader& in, size_t count) { return HostBlockChain(in, count); }

}  // namespace nq

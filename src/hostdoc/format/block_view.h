// The blocks of a story as the export reads them. A view borrows from the host's document and must not
// outlive it.
#pragma once

#include <cstdint>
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

using HostBlockChain = std::vector<HostBlockView>;

/// Reads `count` consecutive blocks and gives each its place in the story.
HostBlockChain ReadHostBlockChain(ByteReader& in, size_t count);

}  // namespace nq

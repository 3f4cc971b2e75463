/*
 * Decodes the blocks of a story one after another, each starting at the story offset where the one
 * before ended. This first pass reads them all; those beyond the byte budget are then let go, and
 * At() decodes them anew from their stored bytes with the same index and offset.
 */
#include "hostdoc/format/block_view.h"

namespace nq {
namespace {

// The group fills the upper 32 bits and the id the lower, so equal ids in different groups don't
// collide.
uint64_t BlockRecordKey(uint32_t id, HostFieldKind group) { return uint64_t{ToUnderlying(group)} << 32 | id; }

HostBlockChain::Block ReadBlock(ByteReader& in, size_t index, size_t count, uint32_t storyOffset) {
  auto view = std::make_shared<HostBlockView>(in);
  view->index = index;
  view->isLast = index + 1 == count;
  view->storyOffset = storyOffset;
  return view;
}

}  // namespace

HostBlockView::HostBlockView(ByteReader& in) {
  // A copy that stays at the start while the original moves on, to measure the block.
  ByteReader start = in;
  HostTextBlock::operator=(Read(in));
  bytes = start.Take(in.Position() - start.Position());
  for (size_t i = 0; i < records.size(); ++i) {
    recordIndex_.emplace(BlockRecordKey(records[i].id, records[i].group), i);
  }
}

const HostRecord* HostBlockView::FindBlockRecord(uint32_t id, HostFieldKind group) const {
  const auto found = recordIndex_.find(BlockRecordKey(id, group));
  return found == recordIndex_.end() ? nullptr : &records[found->second];
}

HostBlockChain::HostBlockChain(ByteReader& in, size_t count, size_t keptBytes) {
  stored_.reserve(count);
  uint32_t offset = 0;
  size_t keptSoFar = 0;
  for (size_t i = 0; i < count; ++i) {
    Block view = ReadBlock(in, i, count, offset);
    offset = view->StoryEnd();
    StoredBlock& stored = stored_.emplace_back(
        StoredBlock{.bytes = view->bytes, .storyOffset = view->storyOffset, .length = view->Length()});
    keptSoFar += view->bytes.size();
    // The sum never shrinks, so once it passes the budget no later block is kept, however small.
    if (keptSoFar <= keptBytes) stored.kept = std::move(view);
  }
}

HostBlockChain::Block HostBlockChain::At(size_t index) const {
  const StoredBlock& stored = stored_.at(index);
  return stored.kept ? stored.kept : Read(index);
}

HostBlockChain::Block HostBlockChain::Read(size_t index) const {
  ByteReader in(stored_[index].bytes);
  return ReadBlock(in, index, stored_.size(), stored_[index].storyOffset);
}

}  // namespace nq

#include "hostdoc/format/block_view.h"

namespace nq {
namespace {

uint64_t BlockRecordKey(uint32_t id, HostFieldKind group) { return uint64_t{ToUnderlying(group)} << 32 | id; }

}  // namespace

HostBlockView::HostBlockView(ByteReader& in) {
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

HostBlockChain ReadHostBlockChain(ByteReader& in, size_t count) {
  HostBlockChain chain;
  uint32_t offset = 0;
  for (size_t i = 0; i < count; ++i) {
    HostBlockView& view = chain.emplace_back(in);
    view.index = i;
    view.isLast = i + 1 == count;
    view.storyOffset = offset;
    offset = view.StoryEnd();
  }
  return chain;
}

}  // namespace nq

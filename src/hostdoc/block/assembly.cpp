#include "hostdoc/block/assembly.h"

#include "hostdoc/format/document_view.h"
#include "hostdoc/format/record_codec.h"

namespace nq {
namespace {

uint64_t PayloadTotal(const std::vector<HostObject>& objects) {
  uint64_t total = 0;
  for (const HostObject& object : objects) total += object.PayloadSize();
  return total;
}

/// Exact in the objects, which can be many times the size of their package; generous in the rest.
uint64_t EstimateSize(const HostTextBlock& block) {
  constexpr uint64_t kPerRecord = 64;
  constexpr uint64_t kPerFormat = 192;
  return PayloadTotal(block.objects) + PayloadTotal(block.anchoredObjects) +
         block.text.size() * sizeof(char16_t) + kPerRecord * (block.runs.size() + block.paragraphs.size()) +
         kPerFormat * (block.fonts.size() + block.paraFormats.size());
}

uint64_t EstimateSize(const TBlockList& blocks, const CDocData& docData,
                      std::span<const HostSection> sections) {
  constexpr uint64_t kPerStyle = 512;
  uint64_t size = kPerStyle * docData.styles.size();
  for (const auto& block : blocks) size += EstimateSize(*block);
  for (const HostSection& section : sections) {
    for (const HeaderSlot slot : kHeaderSlots) {
      size += PayloadTotal(section.slots[slot].pageObjects);
      if (section.blocks[slot]) size += EstimateSize(*section.blocks[slot]);
    }
  }
  return size;
}

void WriteSectionRecords(ByteWriter& out, std::span<const HostSection> sections) {
  out.U16(Narrow<uint16_t>(sections.size()));
  for (const HostSection& section : sections) {
    PerSlot<const HostTextBlock*> blocks;
    for (const HeaderSlot slot : kHeaderSlots) blocks[slot] = section.blocks[slot].get();
    section.Write(out, blocks);
  }
}

template <class WriteBlocks, class WriteDocData>
void WriteDocument(ByteWriter& out, size_t blockCount, WriteBlocks writeBlocks, WriteDocData writeDocData,
                   std::span<const HostSection> sections) {
  HostDocumentHeader{.blockCount = Narrow<uint32_t>(blockCount)}.Write(out);
  writeBlocks();
  out.U32(0);
  const size_t sizeField = ReserveSizeField(out);
  const size_t start = out.Position();
  writeDocData();
  PatchSizeField(out, sizeField, start);
  WriteSectionRecords(out, sections);
}

}  // namespace

Bytes BuildHostDocument(const TBlockList& blocks, const CDocData& docData,
                        std::span<const HostSection> sections) {
  const uint64_t size = EstimateSize(blocks, docData, sections);
  if (size > kMaxHostDocumentSize) ThrowError(ErrorCode::kOutOfMemory);
  Bytes image;
  image.reserve(size);
  ByteWriter out(image);
  const auto writeBlocks = [&] {
    for (const auto& block : blocks) block->Write(out);
  };
  WriteDocument(
      out, blocks.size(), writeBlocks, [&] { docData.Write(out); }, sections);
  return image;
}

Bytes BuildSingleBlockDocument(ByteView block, ByteView docData) {
  Bytes image;
  ByteWriter out(image);
  WriteDocument(
      out, 1, [&] { out.Raw(block); }, [&] { out.Raw(docData); }, {});
  return image;
}

}  // namespace nq

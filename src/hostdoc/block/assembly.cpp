/*
 * Puts together the host document image: header, blocks, document data, section records. The
 * public builders for whole documents run the same writer twice, first into a counting writer that
 * only yields the size, then into memory of that size. Both passes must therefore write exactly
 * the same number of bytes. The limits are checked during the first pass, before memory for the
 * image is taken.
 */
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

/// The objects can be many times the size of their package, and would overflow the size fields of their
/// blocks: a document that cannot hold them is out of memory, whatever else would not fit.
void CheckObjectsFit(const TBlockList& blocks, std::span<const HostSection> sections) {
  // Summed in 64 bits, so that a total beyond the 32-bit limit is seen as such instead of wrapping
  // round to a small one.
  uint64_t size = 0;
  const auto add = [&](const HostTextBlock& block) {
    size += PayloadTotal(block.objects) + PayloadTotal(block.anchoredObjects);
  };
  for (const auto& block : blocks) add(*block);
  for (const HostSection& section : sections) {
    for (const HeaderSlot slot : kHeaderSlots) {
      // Page objects belong to the slot and not to its text, so they count even where the slot has
      // no block.
      size += PayloadTotal(section.slots[slot].pageObjects);
      if (section.blocks[slot]) add(*section.blocks[slot]);
    }
  }
  if (size > kMaxHostDocumentSize) ThrowError(ErrorCode::kOutOfMemory);
}

void WriteSectionRecords(ByteWriter& out, std::span<const HostSection> sections) {
  // The count has 16 bits: 70000 sections would make Narrow fail. It is written even when there
  // are no sections, as 0.
  out.U16(Narrow<uint16_t>(sections.size()));
  for (const HostSection& section : sections) {
    PerSlot<const HostTextBlock*> blocks;
    // A slot without a text of its own passes null on to the section record.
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
  // The length of the document data is known only after it is written, so its field is reserved
  // here and filled in below. Nothing else may be written between `start` and the patch.
  const size_t sizeField = ReserveSizeField(out);
  const size_t start = out.Position();
  writeDocData();
  PatchSizeField(out, sizeField, start);
  WriteSectionRecords(out, sections);
}

void WriteHostDocument(ByteWriter& out, const TBlockList& blocks, const CDocData& docData,
                       std::span<const HostSection> sections) {
  const auto writeBlocks = [&] {
    for (const auto& block : blocks) block->Write(out);
  };
  WriteDocument(
      out, blocks.size(), writeBlocks, [&] { docData.Write(out); }, sections);
}

/// Counted by writing it to nothing, which makes no picture; fails with 3 beyond what the format can hold.
size_t HostDocumentSize(const TBlockList& blocks, const CDocData& docData,
                        std::span<const HostSection> sections) {
  CheckObjectsFit(blocks, sections);
  ByteWriter counter = ByteWriter::Counting();
  WriteHostDocument(counter, blocks, docData, sections);
  // Objects that fit by themselves can still exceed the limit together with text and records, so
  // the whole is checked again.
  if (counter.Position() > kMaxHostDocumentSize) ThrowError(ErrorCode::kOutOfMemory);
  return counter.Position();
}

}  // namespace

Bytes BuildHostDocument(const TBlockList& blocks, const CDocData& docData,
                        std::span<const HostSection> sections) {
  Bytes image;
  // With the exact size reserved, the vector need not grow, and copy a large image, while it is
  // written.
  image.reserve(HostDocumentSize(blocks, docData, sections));
  ByteWriter out(image);
  WriteHostDocument(out, blocks, docData, sections);
  return image;
}

CGlobalBlock BuildHostDocumentBlock(const TBlockList& blocks, const CDocData& docData,
                                    std::span<const HostSection> sections) {
  const size_t size = HostDocumentSize(blocks, docData, sections);
  CGlobalBlock document = AllocateGlobalBlock(size);
  const LockedBlock locked(document.Handle());
  ByteWriter out(locked.Writable());
  WriteHostDocument(out, blocks, docData, sections);
  // The block was allocated for the counted size. A different end position means that the two
  // passes disagreed, and the document is given up with an error instead of being handed on.
  if (out.Position() != size) ThrowError(ErrorCode::kFailure);
  return document;
}

Bytes BuildSingleBlockDocument(ByteView block, ByteView docData) {
  Bytes image;
  ByteWriter out(image);
  // Both parts go in as raw bytes. The document has one block and a section count of 0.
  WriteDocument(
      out, 1, [&] { out.Raw(block); }, [&] { out.Raw(docData); }, {});
  return image;
}

}  // namespace nq

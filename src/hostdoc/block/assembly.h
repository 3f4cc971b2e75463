// Joins blocks, document data and sections into the image that the host reads.
#pragma once

#include <memory>
#include <span>

#include "core/bytes.h"
#include "core/global_block.h"
#include "hostdoc/block/tblock.h"
#include "hostdoc/format/doc_data.h"
#include "hostdoc/format/section_record.h"

namespace nq {

/// Sizes and offsets in a host document have 32 bits.
inline constexpr uint64_t kMaxHostDocumentSize = UINT32_MAX;

/// A section with the text of its headers and footers; null where a slot has none of its own.
struct HostSection : HostSectionRecord {
  PerSlot<std::shared_ptr<TBlock>> blocks;
};

/// The objects of all blocks must have been placed. Without sections the result is also the payload of a text
/// frame. Fails with 9 when a count does not fit its field, and with 3 when the objects do not fit into a
/// document; both before a picture is inflated.
Bytes BuildHostDocument(const TBlockList& blocks, const CDocData& docData,
                        std::span<const HostSection> sections = {});

/// The same, built in the block that goes to the host, so that the document never lies in memory twice.
CGlobalBlock BuildHostDocumentBlock(const TBlockList& blocks, const CDocData& docData,
                                    std::span<const HostSection> sections);

/// A document without sections, of a block and a document data record that are already in their stored form.
Bytes BuildSingleBlockDocument(ByteView block, ByteView docData);

}  // namespace nq

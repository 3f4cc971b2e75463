// A whole host document as it is read: the one that the host hands over, or the payload of a text frame.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/bytes.h"
#include "hostdoc/format/block_view.h"
#include "hostdoc/format/doc_data.h"
#include "hostdoc/format/section_record.h"

namespace nq {

struct HostDocumentHeader {
  static constexpr uint32_t kSize = 14;

  uint16_t version = kHostInterfaceVersion;
  uint32_t blockCount = 0;
  uint32_t firstBlockOffset = kSize;
  uint32_t objectCount = 0;
  uint32_t objectOffset = 0;

  static HostDocumentHeader Read(ByteReader& in);
  void Write(ByteWriter& out) const;
};

/// Fails with 1 for an image that is too short or has no block, and with 10 for another version.
void ValidateHostDocumentHeader(ByteView image);

/// Borrows from the image and must not outlive it. Damage fails with 2, unless the record's codec names
/// another code.
struct HostDocumentView {
  HostBlockChain blocks;
  std::vector<HostObject> objects;  // of the document itself, in the layout of page objects
  std::optional<CDocData> docData;  // nothing when the record is not valid; then there are no sections either
  ByteView docDataBytes;            // the valid record as it is stored, without its size word
  std::vector<HostSectionEntry> sections;

  /// Validates the header first.
  static HostDocumentView Read(ByteView image);
  /// The same for the payload of a frame, whose sections are not read.
  static HostDocumentView ReadFrame(ByteView payload);
};

}  // namespace nq

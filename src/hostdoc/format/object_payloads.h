// What follows the header of a picture, a control and an OLE object. The payload of a text frame is a host
// document of its own (document_view.h). Reading borrows from the payload, and fails with kCorrupt where that
// is too short.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/bytes.h"

namespace nq {

/// An image or a link to one: the payload of a picture, and the preview of a control.
struct HostPicturePart {
  uint16_t scaleX = 100;
  uint16_t scaleY = 100;
  std::string format;   // "png", "wmf" and so on; three letters at most when written
  std::u16string link;  // not empty: the picture is linked and has no image
  ByteView image;       // empty with an empty link: the picture was lost

  static HostPicturePart Read(ByteView part);
  /// Writes everything up to an image of `imageSize` bytes, which the caller appends. `lead` goes in front of
  /// it as its first bytes.
  void WriteHead(ByteWriter& out, uint64_t imageSize, ByteView lead = {}) const;
};

/// The payload of a chart, a barcode or a drawing.
struct HostControlBlock {
  static constexpr uint32_t kCurrentVersion = 100;

  uint32_t version = kCurrentVersion;
  ByteView xml;
  ByteView picturePart;  // empty when the control has no preview

  static HostControlBlock Read(ByteView payload);
  void Write(ByteWriter& out) const;
};

/// The payload of an OLE object: a compound file in the archive form of the host's item class.
struct HostOleItem {
  uint32_t number = 0;  // counts the items of a document from 1
  ByteView storage;
  int32_t widthInPixels = 0;
  int32_t heightInPixels = 0;

  /// Nothing when the payload is no such item or holds no storage. The size in pixels is not read.
  static std::optional<HostOleItem> Read(ByteView payload);
  void Write(ByteWriter& out) const;
};

}  // namespace nq

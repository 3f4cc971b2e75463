// Pictures, OLE objects, controls and text frames as the host stores them: one header, three layouts of it.
#pragma once

#include <cstdint>
#include <string>

#include "core/bytes.h"
#include "core/flags.h"
#include "core/sides.h"
#include "hostdoc/format/shared_bytes.h"

namespace nq {

enum class HostObjectKind : uint16_t {
  kNone = 0,  // never stored: the host means a picture by it
  kPicture = 0x8000,
  kOle = 0x8001,
  kTextFrame = 0x8007,
  kDocumentFrame = 0x8008,
  kChart = 0x8009,
  kBarcode = 0x8010,
  kDrawing = 0x8011,
};

/// Whether the payload starts with a control block.
constexpr bool IsHostControl(HostObjectKind kind) {
  return kind == HostObjectKind::kChart || kind == HostObjectKind::kBarcode ||
         kind == HostObjectKind::kDrawing;
}

enum class HostWrap : uint16_t { kInline = 0, kNone = 1, kTopAndBottom = 2, kSquare = 3 };

enum class HostObjectFlag : uint16_t {
  kAlignLeft = 0x0002,
  kAlignRight = 0x0004,
  kAlignCenter = 0x0008,
  kBehindText = 0x0020,
  kNoMove = 0x0100,
  kNoResize = 0x0200,
  kFromPageTop = 0x1000,  // the y of a page object counts from the page's edge, not from its header or footer
  kHidden = 0x4000,       // every OLE item carries it, and there it hides nothing
};

/// What the three layouts have between them; a field that a layout lacks keeps its default. Lengths are
/// twips.
struct HostObjectHeader {
  HostObjectKind kind = HostObjectKind::kPicture;
  HostWrap wrap = HostWrap::kInline;
  uint32_t anchor = 0;  // the character (1-based) at which an anchored object hangs
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  uint16_t scaleX = 100;  // per cent; 0 means unscaled too
  uint16_t scaleY = 100;
  Flags<HostObjectFlag> flags;
  Sides<int16_t> distances;   // from the text around it
  uint32_t name = 0;          // string id in the object's block
  int32_t zOrder = 0;         // negative: behind the text; 0: none
  uint16_t transparency = 0;  // 0 (opaque) to 255

  bool operator==(const HostObjectHeader&) const = default;
};

struct HostObject {
  HostObjectHeader header;
  /// Page objects belong to no block, so they carry their name themselves.
  std::u16string pageObjectName;
  /// See object_payloads.h. An object that was read has all of it here, borrowed from the document.
  SharedBytes payload;
  /// Written as the end of the payload; kept apart so that all objects that show one image can share it.
  SharedBytes image;

  /// The 20-byte layout, for objects in the line. Name, transparency and the uncapped size are in the size
  /// entry.
  static HostObject ReadInline(ByteReader& in);
  void ReadSizeEntry(ByteReader& in);
  void WriteInline(ByteWriter& out) const;
  void WriteSizeEntry(ByteWriter& out) const;

  /// The 60-byte layout, for objects anchored to a paragraph.
  static HostObject ReadAnchored(ByteReader& in);
  void WriteAnchored(ByteWriter& out) const;

  /// The 36-byte layout, for the objects of a header or footer that are anchored to the page, and of the
  /// document.
  static HostObject ReadPageObject(ByteReader& in);
  void WritePageObject(ByteWriter& out) const;

  /// The y of a page object from the top of the page, given where its header or footer begins.
  int32_t PageY(int32_t areaTop) const;

  uint64_t PayloadSize() const { return uint64_t{payload.Size()} + image.Size(); }
};

}  // namespace nq

// Device-independent bitmaps: a header, a colour table and rows of pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/bytes.h"

namespace nq {

struct BitmapHeader {
  enum class Compression : uint32_t { kNone = 0, kBitFields = 3 };

  static constexpr size_t kSize = 40;

  uint32_t size = kSize;  // later versions are longer
  int32_t width = 0;
  int32_t height = 0;  // negative when the top row comes first
  uint16_t bitCount = 0;
  Compression compression = Compression::kNone;
  uint32_t imageSize = 0;
  int32_t xPixelsPerMeter = 0;
  int32_t yPixelsPerMeter = 0;
  uint32_t colorsUsed = 0;  // 0 for all that the bit count allows

  uint64_t RowCount() const;
  /// Rows are padded to four bytes.
  uint64_t RowSize() const;
  /// Whether a metafile's 16-bit coordinates can span the bitmap.
  bool FitsMetafile() const;

  static BitmapHeader Read(ByteReader& in);
  void Write(ByteWriter& out) const;
};

/// A metafile that draws `dib`, or nothing when it holds less than its header says.
std::optional<Bytes> ConvertDibToMetafile(ByteView dib);

}  // namespace nq

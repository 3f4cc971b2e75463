#include "media/bitmap.h"

#include <cstdlib>
#include <limits>

#include "core/numbers.h"
#include "media/metafile_writer.h"

namespace nq {
namespace {

/// The colour table, and the three colour masks that a header of the first version has no room for.
uint64_t ColorTableSize(const BitmapHeader& header) {
  const bool isIndexed = header.bitCount >= 1 && header.bitCount <= 8;
  const bool hasMasks =
      header.compression == BitmapHeader::Compression::kBitFields && header.size == BitmapHeader::kSize;
  const uint64_t colors =
      header.colorsUsed == 0 && isIndexed ? uint64_t{1} << header.bitCount : header.colorsUsed;
  return (colors + (hasMasks ? 3 : 0)) * sizeof(uint32_t);
}

uint64_t PixelsSize(const BitmapHeader& header) {
  const bool hasPlainRows = header.compression == BitmapHeader::Compression::kNone ||
                            header.compression == BitmapHeader::Compression::kBitFields;
  return hasPlainRows ? header.RowSize() * header.RowCount() : header.imageSize;
}

}  // namespace

uint64_t BitmapHeader::RowCount() const { return static_cast<uint64_t>(std::abs(int64_t{height})); }

uint64_t BitmapHeader::RowSize() const { return (static_cast<uint64_t>(width) * bitCount + 31) / 32 * 4; }

bool BitmapHeader::FitsMetafile() const {
  constexpr int16_t kLongestSide = std::numeric_limits<int16_t>::max();
  return width >= 1 && width <= kLongestSide && height != 0 && RowCount() <= kLongestSide;
}

BitmapHeader BitmapHeader::Read(ByteReader& in) {
  BitmapHeader header;
  header.size = in.U32();
  header.width = in.I32();
  header.height = in.I32();
  in.Skip(sizeof(uint16_t));  // planes
  header.bitCount = in.U16();
  header.compression = Compression{in.U32()};
  header.imageSize = in.U32();
  header.xPixelsPerMeter = in.I32();
  header.yPixelsPerMeter = in.I32();
  header.colorsUsed = in.U32();
  in.Skip(sizeof(uint32_t));  // important colours
  return header;
}

void BitmapHeader::Write(ByteWriter& out) const {
  out.U32(size);
  out.I32(width);
  out.I32(height);
  out.U16(1);  // planes
  out.U16(bitCount);
  out.U32(static_cast<uint32_t>(compression));
  out.U32(imageSize);
  out.I32(xPixelsPerMeter);
  out.I32(yPixelsPerMeter);
  out.U32(colorsUsed);
  out.U32(0);  // all colours are important
}

std::optional<Bytes> ConvertDibToMetafile(ByteView dib) {
  if (dib.size() < BitmapHeader::kSize) return std::nullopt;
  ByteReader in(dib);
  const BitmapHeader header = BitmapHeader::Read(in);
  if (header.size < BitmapHeader::kSize || !header.FitsMetafile() || PixelsSize(header) == 0)
    return std::nullopt;
  const uint64_t size = header.size + ColorTableSize(header) + PixelsSize(header);
  if (size > dib.size()) return std::nullopt;

  const auto width = Narrow<int16_t>(header.width);
  const auto height = Narrow<int16_t>(header.RowCount());
  MetafileWriter metafile;
  metafile.SetWindow(0, 0, width, height);
  metafile.SetColorOnColor();
  metafile.DrawBitmap(width, height, dib.first(size));
  return metafile.Finish();
}

}  // namespace nq

#include "media/metafile.h"

#include "core/numbers.h"
#include "media/metafile_writer.h"

namespace nq {
namespace {

constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr size_t kChecksumOffset = PlaceableHeader::kSize - sizeof(uint16_t);

/// Over all words of a placeable header but the last, which holds it.
uint16_t PlaceableChecksum(ByteView header) {
  uint16_t checksum = 0;
  for (ByteReader in(header.first(kChecksumOffset)); !in.AtEnd();) checksum ^= in.U16();
  return checksum;
}

}  // namespace

void PlaceableHeader::Write(ByteWriter& out) const {
  constexpr uint16_t kHandle = 0;
  constexpr uint32_t kReserved = 0;
  Bytes fields;
  ByteWriter(fields).Write(kPlaceableKey, kHandle, left, top, right, bottom, unitsPerInch, kReserved);
  out.Raw(fields);
  out.U16(PlaceableChecksum(fields));
}

PlaceableHeader MakePlaceableHeader(int32_t width, int32_t height) {
  if (width < 1 || height < 1) return {.right = 192, .bottom = 192, .unitsPerInch = 96};
  return {.right = Saturate<int16_t>(width), .bottom = Saturate<int16_t>(height), .unitsPerInch = 1440};
}

bool HasPlaceableHeader(ByteView bytes) {
  return bytes.size() >= PlaceableHeader::kSize && ByteReader(bytes).U32() == kPlaceableKey;
}

bool CheckPlaceableHeader(ByteView bytes) {
  if (!HasPlaceableHeader(bytes)) return false;
  const uint16_t stored = ByteReader(bytes.subspan(kChecksumOffset)).U16();
  return stored == 0 || stored == PlaceableChecksum(bytes);
}

void MendPlaceableChecksum(Bytes& bytes) {
  if (HasPlaceableHeader(bytes)) ByteWriter(bytes).Patch(kChecksumOffset, PlaceableChecksum(bytes));
}

Bytes MakePlaceholderMetafile(int32_t cx, int32_t cy) {
  MetafileWriter metafile;
  metafile.SetWindow(0, 0, Saturate<int16_t>(cx), Saturate<int16_t>(cy));
  metafile.DrawRectangle(Saturate<int16_t>(cx), Saturate<int16_t>(cy));
  return metafile.Finish();
}

Bytes MakeColouredPlaceholderMetafile(int32_t cx, int32_t cy, Color color) {
  MetafileWriter metafile;
  metafile.SetWindow(0, 0, Saturate<int16_t>(cx), Saturate<int16_t>(cy));
  metafile.FillRectangle(Saturate<int16_t>(cx), Saturate<int16_t>(cy), color);
  return metafile.Finish();
}

int32_t TwipsToHimetric(int32_t twips) { return MulDiv(twips, 254, 144); }

}  // namespace nq

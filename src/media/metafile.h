// Windows metafiles as the host keeps them: the placeable header, and stand-ins for pictures that are
// missing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/bytes.h"
#include "core/color.h"

namespace nq {

/// Stands before a metafile and says how large its picture is.
struct PlaceableHeader {
  static constexpr size_t kSize = 22;

  int16_t left = 0;
  int16_t top = 0;
  int16_t right = 0;
  int16_t bottom = 0;
  uint16_t unitsPerInch = 0;

  /// With key and checksum.
  void Write(ByteWriter& out) const;
};

/// The header for a picture of this size in twips; two inches square when it has no size.
PlaceableHeader MakePlaceableHeader(int32_t width, int32_t height);

/// Whether `bytes` begin with a placeable header. Its key says so, whatever its checksum.
bool HasPlaceableHeader(ByteView bytes);
/// Whether they begin with one whose checksum is right or left 0, as readers of such headers want it.
bool CheckPlaceableHeader(ByteView bytes);
/// Puts the right checksum into the placeable header that `bytes` begin with.
void MendPlaceableChecksum(Bytes& bytes);

/// An empty rectangle. The extents are clamped to the 16 bits that a metafile has for them.
Bytes MakePlaceholderMetafile(int32_t cx, int32_t cy);

/// A rectangle filled with `color`.
Bytes MakeColouredPlaceholderMetafile(int32_t cx, int32_t cy, Color color);

/// Twips in hundredths of a millimetre, the unit in which OLE measures a metafile.
int32_t TwipsToHimetric(int32_t twips);

}  // namespace nq

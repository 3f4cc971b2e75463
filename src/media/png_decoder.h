// Decodes a PNG image through libpng into a device-independent bitmap.
#pragma once

#include <optional>
#include <vector>

#include "core/bytes.h"
#include "core/color.h"
#include "media/bitmap.h"

namespace nq {

struct DecodedPng {
  BitmapHeader header;
  std::vector<Color> palette;  // empty for true colour
  Bytes dib;                   // header, colour table and pixels
};

/// Transparency is dropped and samples are cut to 8 bits. Nothing for a damaged image, or one that does not
/// fit a metafile.
std::optional<DecodedPng> DecodePng(ByteView png);

}  // namespace nq

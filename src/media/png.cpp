/*
 * Recognizes PNG data by its signature and converts it to a metafile that draws the decoded bitmap
 * over its whole window. The image is decoded completely before any record is made, so a damaged
 * one yields nothing rather than half a metafile.
 */
#include "media/png.h"

#include <algorithm>
#include <new>
#include <vector>

#include "core/numbers.h"
#include "media/metafile_writer.h"
#include "media/png_decoder.h"

namespace nq {
namespace {

/// Twenty greys and a colour cube, for showing true colour on a device with 256 colours.
std::vector<Color> CreateHalftonePalette() {
  constexpr int kGreys = 20;
  constexpr uint8_t kCubeSteps[] = {0, 51, 102, 153, 204, 255};
  std::vector<Color> palette;
  for (int i = 0; i < kGreys; ++i) {
    // Dividing by 19 rather than 20 makes the ramp reach both ends: 0, 13, 26 and so on up to 255.
    const auto grey = static_cast<uint8_t>(255 * i / (kGreys - 1));
    palette.push_back(Rgb(grey, grey, grey));
  }
  for (const uint8_t red : kCubeSteps) {
    for (const uint8_t green : kCubeSteps) {
      for (const uint8_t blue : kCubeSteps) palette.push_back(Rgb(red, green, blue));
    }
  }
  // 20 greys and 6 x 6 x 6 = 216 cube colours make 236; black fills the other 20 entries.
  palette.resize(256, Color::kBlack);
  return palette;
}

Bytes DrawDecodedPng(const DecodedPng& image) {
  const auto width = Narrow<int16_t>(image.header.width);
  // The header's height is negative for rows stored from the top, so the number of rows comes from
  // RowCount.
  const auto height = Narrow<int16_t>(image.header.RowCount());
  MetafileWriter metafile;
  metafile.SetColorOnColor();
  // True colour has an empty palette and gets the halftone one. That is a temporary which lives
  // only until the call returns.
  metafile.SelectPalette(image.palette.size() > 1 ? image.palette : CreateHalftonePalette());
  metafile.RealizePalette();
  metafile.SetWindow(0, 0, width, height);
  metafile.DrawBitmap(width, height, image.dib);
  return metafile.Finish();
}

}  // namespace

bool HasPngSignature(ByteView bytes) {
  constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The size is tested first because `first` needs that many bytes to be there.
  return bytes.size() >= sizeof(kSignature) &&
         std::ranges::equal(bytes.first(sizeof(kSignature)), kSignature);
}

std::optional<Bytes> ConvertPngToMetafile(ByteView png) {
  try {
    const std::optional<DecodedPng> image = DecodePng(png);
    if (image) return DrawDecodedPng(*image);
  } catch (const std::bad_alloc&) {
    // A preview too large for the memory at hand is not worth the document.
  }
  return std::nullopt;
}

}  // namespace nq

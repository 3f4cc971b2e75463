/*
 * Unpacks a PNG from memory into one buffer that holds a bitmap header, a colour table and the
 * pixel rows from the top down. DecodePng uses PngReader in a fixed order: ReadHeader chooses the
 * transformations, Header and Palette describe the pixels as these leave them, and ReadPixels
 * fills rows that DecodePng has laid out. The sizes are checked in between, before memory for the
 * pixels is taken.
 */
#include "media/png_decoder.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <limits>

#include "core/numbers.h"

namespace nq {
namespace {

constexpr int32_t kScreenPixelsPerMeter = 3780;

/// Deflate shrinks data about a thousandfold at best, and unpacking two-bit pixels makes it four times
/// longer.
constexpr uint64_t kLargestPixelsPerPngByte = 1032 * 4;

/// libpng reports an error by jumping back to ReadHeader or ReadPixels, so no object with a destructor may
/// live in them or in the functions that they call.
class PngReader {
 public:
  explicit PngReader(ByteView png)
      : rest_(png),
        png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning)),
        info_(png_create_info_struct(png_)) {}
  ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;

  bool ReadHeader() {
    // This covers a failure of either structure, since libpng makes no info structure without a
    // read structure.
    if (!info_) return false;
    if (setjmp(png_jmpbuf(png_))) return false;
    // OnRead gets `this` back from libpng, so the reader must stay at its address.
    png_set_read_fn(png_, this, OnRead);
    // Text and colour profiles would be inflated for nothing.
    png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_read_info(png_, info_);
    // Must be read before the update below, after which libpng reports the depth of the
    // transformed pixels. Palette needs the stored one.
    sampleDepth_ = png_get_bit_depth(png_, info_);
    png_set_strip_alpha(png_);
    png_set_strip_16(png_);
    // Bitmaps store blue first, PNG red.
    png_set_bgr(png_);
    if (sampleDepth_ == 2) png_set_packing(png_);  // bitmaps have no such depth
    png_set_interlace_handling(png_);
    // Makes the getters describe the transformed rows, on which Header and Palette rely.
    png_read_update_info(png_, info_);
    return true;
  }

  BitmapHeader Header() const {
    BitmapHeader header;
    header.width = Saturate<int32_t>(png_get_image_width(png_, info_));
    header.height = -Saturate<int32_t>(png_get_image_height(png_, info_));
    // 16-bit RGBA has become 8 x 3 = 24 bits by now, and 2-bit grey 8 x 1 = 8.
    header.bitCount = static_cast<uint16_t>(png_get_bit_depth(png_, info_) * png_get_channels(png_, info_));
    const auto x = Saturate<int32_t>(png_get_x_pixels_per_meter(png_, info_));
    const auto y = Saturate<int32_t>(png_get_y_pixels_per_meter(png_, info_));
    // Without a vertical density both axes get the default, even if x is given. With only y given,
    // x takes the value of y, so pixels come out square.
    header.yPixelsPerMeter = y != 0 ? y : kScreenPixelsPerMeter;
    header.xPixelsPerMeter = x != 0 && y != 0 ? x : header.yPixelsPerMeter;
    return header;
  }

  std::vector<Color> Palette() const {
    std::vector<Color> palette;
    const int colorType = png_get_color_type(png_, info_);
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
      png_colorp colors = nullptr;
      int count = 0;
      png_get_PLTE(png_, info_, &colors, &count);
      for (int i = 0; i < count; ++i) palette.push_back(Rgb(colors[i].red, colors[i].green, colors[i].blue));
    } else if (colorType == PNG_COLOR_TYPE_GRAY) {
      // The largest sample that a pixel can hold. Two-bit grey has white = 3 and the entries 0,
      // 85, 170 and 255: unpacking widens such samples but does not scale them. Depth 16 is cut to
      // 8 and gets 256 entries.
      const int white = (1 << std::min(sampleDepth_, 8)) - 1;
      for (int i = 0; i <= white; ++i) {
        const auto grey = static_cast<uint8_t>(i * 255 / white);
        palette.push_back(Rgb(grey, grey, grey));
      }
    }
    return palette;
  }

  bool ReadPixels(png_bytepp rows) {
    // Set anew because the jump target of ReadHeader died when that method returned.
    if (setjmp(png_jmpbuf(png_))) return false;
    png_read_image(png_, rows);
    return true;
  }

 private:
  [[noreturn]] static void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
  static void OnWarning(png_structp, png_const_charp) {}

  static void OnRead(png_structp png, png_bytep target, size_t count) {
    ByteView& rest = static_cast<PngReader*>(png_get_io_ptr(png))->rest_;
    // png_error does not return: it ends in OnError, which jumps away before anything is copied.
    if (count > rest.size()) png_error(png, "The image is cut short");
    std::copy_n(rest.begin(), count, target);
    rest = rest.subspan(count);
  }

  ByteView rest_;
  png_structp png_;
  png_infop info_;
  int sampleDepth_ = 0;  // as stored
};

}  // namespace

std::optional<DecodedPng> DecodePng(ByteView png) {
  PngReader reader(png);
  if (!reader.ReadHeader()) return std::nullopt;

  DecodedPng image = {reader.Header(), reader.Palette(), {}};
  BitmapHeader& header = image.header;
  if (!header.FitsMetafile()) return std::nullopt;
  const uint64_t pixelsSize = header.RowSize() * header.RowCount();
  // A file of 1,000 bytes may claim at most 4,128,000 bytes of pixels. Testing this here keeps a
  // tiny file with huge dimensions from claiming the memory below.
  if (pixelsSize > png.size() * kLargestPixelsPerPngByte || pixelsSize > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  header.imageSize = Narrow<uint32_t>(pixelsSize);
  header.colorsUsed = Narrow<uint32_t>(image.palette.size());

  ByteWriter out(image.dib);
  header.Write(out);
  for (const Color color : image.palette) {
    // A colour table entry has four bytes: blue, green, red and a zero.
    for (const uint8_t component : {Blue(color), Green(color), Red(color), uint8_t{0}}) out.U8(component);
  }
  const size_t pixelsStart = out.Position();
  out.Zeros(pixelsSize);

  std::vector<png_bytep> rows(header.RowCount());
  // The pointers are taken once the buffer has its full size; growing it afterwards would leave
  // them dangling.
  for (size_t row = 0; row < rows.size(); ++row) rows[row] = &image.dib[pixelsStart + row * header.RowSize()];
  if (!reader.ReadPixels(rows.data())) return std::nullopt;
  return image;
}

}  // namespace nq

#include "media/metafile.h"

#include <gtest/gtest.h>
#include <png.h>

#include "media/bitmap.h"
#include "media/emf.h"
#include "media/png.h"
#include "media/png_decoder.h"

namespace nq {
namespace {

using Words = std::vector<uint16_t>;

Words WordsOf(ByteView bytes) {
  Words words;
  for (ByteReader in(bytes); !in.AtEnd();) words.push_back(in.U16());
  return words;
}

bool Contains(ByteView whole, ByteView part) {
  return AsChars(whole).find(AsChars(part)) != std::string_view::npos;
}

/// Every row holds the same bytes.
Bytes Png(uint32_t width, uint32_t height, int depth, int colorType, Bytes row) {
  Bytes bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  const auto write = [](png_structp p, png_bytep data, size_t size) {
    ByteWriter(*static_cast<Bytes*>(png_get_io_ptr(p))).Raw({data, size});
  };
  png_set_write_fn(png, &bytes, write, [](png_structp) {});
  png_set_IHDR(png, info, width, height, depth, colorType, PNG_INTERLACE_ADAM7, 0, 0);
  const png_color palette[] = {{1, 2, 3}, {4, 5, 6}};
  if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette, 2);
  std::vector<png_bytep> rows(height, row.data());
  png_set_rows(png, info, rows.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

Bytes Dib(const BitmapHeader& header, size_t bytesAfterHeader) {
  Bytes dib;
  ByteWriter out(dib);
  header.Write(out);
  out.Zeros(bytesAfterHeader);
  return dib;
}

TEST(Metafile, PlaceholdersDrawOneRectangle) {
  EXPECT_EQ(WordsOf(MakePlaceholderMetafile(40000, 20)),
            (Words{1, 9,     0x300, 29,    0, 0, 7,     0,  0,     5, 0, 0x20B, 0, 0, 5,
                   0, 0x20C, 20,    32767, 7, 0, 0x41B, 20, 32767, 0, 0, 3,     0, 0}));
  const Words coloured = WordsOf(MakeColouredPlaceholderMetafile(10, 20, Rgb(1, 2, 3)));
  ASSERT_EQ(coloured.size(), 38u);
  EXPECT_EQ(Words(coloured.begin() + 19, coloured.end()),
            (Words{5, 0, 0x201, 0x0201, 3, 11, 0, 0xA32, 0, 0, 0, 2, 0, 0, 10, 20, 3, 0, 0}));
}

TEST(Metafile, APlaceableHeaderNeedsItsChecksumOrNone) {
  Bytes header;
  ByteWriter out(header);
  MakePlaceableHeader(1440, 720).Write(out);
  EXPECT_EQ(WordsOf(header), (Words{0xCDD7, 0x9AC6, 0, 0, 0, 1440, 720, 1440, 0, 0, 0xCDD7 ^ 0x9AC6 ^ 720}));
  EXPECT_TRUE(CheckPlaceableHeader(header));
  out.Patch<uint16_t>(20, 1);
  EXPECT_FALSE(CheckPlaceableHeader(header));
  out.Patch<uint16_t>(20, 0);
  EXPECT_TRUE(CheckPlaceableHeader(header));
  EXPECT_EQ(MakePlaceableHeader(1440, 0).unitsPerInch, 96);
}

TEST(Png, EveryColourTypeBecomesABitmapWithoutAlpha) {
  const struct {
    int depth, colorType;
    Bytes row;  // two pixels
    uint16_t bitCount;
    size_t colors;
    Color secondColor;
    Bytes bitmapRow;
  } cases[] = {
      {1, PNG_COLOR_TYPE_GRAY, {0x40}, 1, 2, Color::kWhite, {0x40, 0, 0, 0}},
      {2, PNG_COLOR_TYPE_GRAY, {0x70}, 8, 4, Rgb(85, 85, 85), {1, 3, 0, 0}},
      {16, PNG_COLOR_TYPE_GRAY_ALPHA, {7, 1, 0, 0, 9, 1, 0, 0}, 8, 256, Rgb(1, 1, 1), {7, 9, 0, 0}},
      {4, PNG_COLOR_TYPE_PALETTE, {0x10}, 4, 2, Rgb(4, 5, 6), {0x10, 0, 0, 0}},
      {8, PNG_COLOR_TYPE_RGB_ALPHA, {1, 2, 3, 0, 4, 5, 6, 9}, 24, 0, {}, {3, 2, 1, 6, 5, 4, 0, 0}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.depth);
    const Bytes png = Png(2, 3, row.depth, row.colorType, row.row);
    const DecodedPng image = DecodePng(png).value();
    EXPECT_EQ(image.header.height, -3);
    EXPECT_EQ(image.header.bitCount, row.bitCount);
    ASSERT_EQ(image.palette.size(), row.colors);
    EXPECT_TRUE(row.colors == 0 || image.palette[1] == row.secondColor);
    EXPECT_EQ(ToBytes(ByteView(image.dib).last(row.bitmapRow.size())), row.bitmapRow);
    EXPECT_TRUE(Contains(ConvertPngToMetafile(png).value(), image.dib));
  }
}

TEST(Png, DamagedAndOversizedImagesGiveNoMetafile) {
  const Bytes png = Png(2, 3, 8, PNG_COLOR_TYPE_GRAY, {1, 2});
  for (const size_t size : {0, 7, 20, 50})
    EXPECT_FALSE(ConvertPngToMetafile(ByteView(png).first(size))) << size;
  EXPECT_FALSE(ConvertPngToMetafile(Png(32768, 1, 1, PNG_COLOR_TYPE_GRAY, Bytes(4096))));
}

TEST(Bitmap, TheColourTableIsAsLongAsTheHeaderSays) {
  const std::pair<BitmapHeader, size_t> cases[] = {
      {{.width = 10, .height = -20, .bitCount = 24}, 32 * 20},
      {{.width = 1, .height = 1, .bitCount = 8}, 1024 + 4},
      {{.width = 1, .height = 1, .bitCount = 8, .colorsUsed = 2}, 8 + 4},
      {{.width = 1, .height = 1, .bitCount = 16, .compression = BitmapHeader::Compression::kBitFields},
       12 + 4},
  };
  for (const auto& [header, size] : cases) {
    EXPECT_TRUE(Contains(ConvertDibToMetafile(Dib(header, size)).value(), Dib(header, size))) << size;
    EXPECT_FALSE(ConvertDibToMetafile(Dib(header, size - 1))) << size;
  }
  EXPECT_FALSE(ConvertDibToMetafile(Dib({.width = 0, .height = 1, .bitCount = 24}, 100)));
}

TEST(Emf, TravelsWholeInsideAMetafile) {
  constexpr uint32_t kSize = 108;
  Bytes emf;
  ByteWriter(emf).Write(1, 88, 0, 0, 99, 49, 0, 0, 2646, 1323, 0x464D4520, 0x10000, kSize, 2, 1, 0, 0, 0,
                        1024, 768, 320, 240);
  ByteWriter(emf).Write(14, 20, 0, 16, 20);
  EXPECT_FALSE(IsEmf(ByteView(emf).first(kSize - 1)));
  ASSERT_TRUE(IsEmf(emf));

  const Bytes wmf = EmfToWmf(emf).value();
  EXPECT_TRUE(Contains(wmf, emf));
  uint16_t sum = 0;
  for (const uint16_t word : WordsOf(wmf)) sum += word;
  EXPECT_EQ(sum, 0);
}

}  // namespace
}  // namespace nq

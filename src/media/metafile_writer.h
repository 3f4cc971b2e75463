// Records a Windows metafile in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "core/bytes.h"
#include "core/color.h"

namespace nq {

/// Whether `bytes` begin with the header of a metafile (not with a placeable one) and hold more than that.
bool IsMetafile(ByteView bytes);

class MetafileWriter {
 public:
  MetafileWriter();
  MetafileWriter(const MetafileWriter&) = delete;
  MetafileWriter& operator=(const MetafileWriter&) = delete;

  /// From now on both axes scale freely from the window to wherever the picture is shown.
  void SetAnisotropicMapping();
  void SetWindow(int16_t x, int16_t y, int16_t width, int16_t height);
  /// Pixels that do not fit a scaled bitmap are dropped rather than mixed.
  void SetColorOnColor();
  void SelectPalette(std::span<const Color> colors);
  void RealizePalette();

  /// With the default pen and brush.
  void DrawRectangle(int16_t width, int16_t height);
  void FillRectangle(int16_t width, int16_t height, Color color);
  /// `dib` is a bitmap header with its colour table and pixels.
  void DrawBitmap(int16_t width, int16_t height, ByteView dib);

  /// Carries `emf` whole, for players that prefer it to the other records. It must be the first record.
  void EmbedEnhancedMetafile(ByteView emf);

  Bytes Finish();

 private:
  enum class Function : uint16_t;

  void BeginRecord(Function function, size_t parameterBytes);
  void AddRecord(Function function, std::initializer_list<int16_t> parameters);
  void AppendPadded(ByteView bytes);

  Bytes bytes_;
  ByteWriter out_{bytes_};
  uint16_t objectCount_ = 0;
  uint32_t largestRecord_ = 0;  // in words
  size_t checksumOffset_ = 0;   // in the first record of an embedded enhanced metafile
};

}  // namespace nq

#include "media/metafile_writer.h"

#include <algorithm>
#include <utility>

#include "core/numbers.h"

namespace nq {

enum class MetafileWriter::Function : uint16_t {
  kEnd = 0x0000,
  kRealizePalette = 0x0035,
  kCreatePalette = 0x00F7,
  kSetMapMode = 0x0103,
  kSetStretchBltMode = 0x0107,
  kSetBkColor = 0x0201,
  kSetWindowOrg = 0x020B,
  kSetWindowExt = 0x020C,
  kSelectPalette = 0x0234,
  kRectangle = 0x041B,
  kEscape = 0x0626,
  kExtTextOut = 0x0A32,
  kStretchDib = 0x0F43,
};

namespace {

constexpr size_t kWord = sizeof(uint16_t);
constexpr uint16_t kMemoryMetafile = 1;
constexpr uint16_t kDiskMetafile = 2;
constexpr uint16_t kHeaderWords = 9;
constexpr uint16_t kRecordHeadWords = 3;
constexpr uint16_t kWindows3 = 0x300;

}  // namespace

bool IsMetafile(ByteView bytes) {
  if (bytes.size() < (kHeaderWords + kRecordHeadWords) * kWord) return false;
  ByteReader in(bytes);
  const uint16_t type = in.U16();
  return (type == kMemoryMetafile || type == kDiskMetafile) && in.U16() == kHeaderWords;
}

MetafileWriter::MetafileWriter() { out_.Zeros(kHeaderWords * kWord); }

void MetafileWriter::SetAnisotropicMapping() {
  constexpr int16_t kAnisotropic = 8;
  AddRecord(Function::kSetMapMode, {kAnisotropic});
}

void MetafileWriter::SetWindow(int16_t x, int16_t y, int16_t width, int16_t height) {
  AddRecord(Function::kSetWindowOrg, {y, x});
  AddRecord(Function::kSetWindowExt, {height, width});
}

void MetafileWriter::SetColorOnColor() {
  constexpr int16_t kColorOnColor = 3;
  AddRecord(Function::kSetStretchBltMode, {kColorOnColor});
}

void MetafileWriter::SelectPalette(std::span<const Color> colors) {
  BeginRecord(Function::kCreatePalette, 2 * kWord + colors.size() * sizeof(uint32_t));
  out_.U16(kWindows3);
  out_.U16(Narrow<uint16_t>(colors.size()));
  for (const Color color : colors) out_.Write(color);
  AddRecord(Function::kSelectPalette, {Narrow<int16_t>(objectCount_++)});
}

void MetafileWriter::RealizePalette() { AddRecord(Function::kRealizePalette, {}); }

void MetafileWriter::DrawRectangle(int16_t width, int16_t height) {
  AddRecord(Function::kRectangle, {height, width, 0, 0});
}

void MetafileWriter::FillRectangle(int16_t width, int16_t height, Color color) {
  BeginRecord(Function::kSetBkColor, sizeof(uint32_t));
  out_.Write(color);
  // An empty opaque text paints its rectangle and needs no brush.
  constexpr int16_t kOpaque = 2;
  AddRecord(Function::kExtTextOut, {0, 0, 0, kOpaque, 0, 0, width, height});
}

void MetafileWriter::DrawBitmap(int16_t width, int16_t height, ByteView dib) {
  constexpr uint32_t kSourceCopy = 0x00CC0020;
  constexpr int16_t kRgbColors = 0;
  const std::initializer_list<int16_t> usageSourceAndDestination = {kRgbColors, height, width, 0, 0,
                                                                    height,     width,  0,     0};
  BeginRecord(Function::kStretchDib,
              sizeof(kSourceCopy) + usageSourceAndDestination.size() * kWord + dib.size());
  out_.U32(kSourceCopy);
  for (const int16_t parameter : usageSourceAndDestination) out_.I16(parameter);
  AppendPadded(dib);
}

void MetafileWriter::EmbedEnhancedMetafile(ByteView emf) {
  constexpr uint16_t kComment = 15;
  constexpr uint32_t kIdentifier = 0x43464D57;  // "WMFC"
  constexpr uint32_t kEnhancedMetafileComment = 1;
  constexpr uint32_t kVersion = 0x00010000;
  constexpr size_t kCommentHeadSize = 34;
  constexpr size_t kLargestChunk = 8192;

  const auto chunkCount = Narrow<uint32_t>((emf.size() + kLargestChunk - 1) / kLargestChunk);
  for (ByteReader rest(emf); !rest.AtEnd();) {
    const ByteView chunk = rest.Take(std::min(rest.Remaining(), kLargestChunk));
    BeginRecord(Function::kEscape, 2 * kWord + kCommentHeadSize + chunk.size());
    out_.U16(kComment);
    out_.U16(Narrow<uint16_t>(kCommentHeadSize + chunk.size()));
    out_.U32(kIdentifier);
    out_.U32(kEnhancedMetafileComment);
    out_.U32(kVersion);
    if (checksumOffset_ == 0) checksumOffset_ = out_.Position();
    out_.U16(0);
    out_.U32(0);  // flags
    out_.U32(chunkCount);
    out_.U32(Narrow<uint32_t>(chunk.size()));
    out_.U32(Narrow<uint32_t>(rest.Remaining()));
    out_.U32(Narrow<uint32_t>(emf.size()));
    AppendPadded(chunk);
  }
}

Bytes MetafileWriter::Finish() {
  AddRecord(Function::kEnd, {});

  Bytes header;
  ByteWriter(header).Write(kMemoryMetafile, kHeaderWords, kWindows3, Narrow<uint32_t>(bytes_.size() / kWord),
                           objectCount_, largestRecord_);
  std::ranges::copy(header, bytes_.begin());

  // Players trust the embedded metafile only while all words of the outer one sum to zero.
  if (checksumOffset_ != 0) {
    uint16_t checksum = 0;
    for (ByteReader in(bytes_); !in.AtEnd();) checksum -= in.U16();
    out_.Patch(checksumOffset_, checksum);
  }
  return std::move(bytes_);
}

void MetafileWriter::BeginRecord(Function function, size_t parameterBytes) {
  const auto words = Narrow<uint32_t>(kRecordHeadWords + (parameterBytes + 1) / kWord);
  largestRecord_ = std::max(largestRecord_, words);
  out_.U32(words);
  out_.U16(static_cast<uint16_t>(function));
}

void MetafileWriter::AddRecord(Function function, std::initializer_list<int16_t> parameters) {
  BeginRecord(function, parameters.size() * kWord);
  for (const int16_t parameter : parameters) out_.I16(parameter);
}

void MetafileWriter::AppendPadded(ByteView bytes) {
  out_.Raw(bytes);
  out_.Zeros(bytes.size() % kWord);
}

}  // namespace nq

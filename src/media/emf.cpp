#include "media/emf.h"

#include <cstdint>

#include "core/numbers.h"
#include "media/metafile_writer.h"
#include "platform/graphics.h"

namespace nq {
namespace {

struct EmfHeader {
  static constexpr size_t kSize = 88;
  static constexpr uint32_t kRecordType = 1;
  static constexpr uint32_t kSignature = 0x464D4520;  // " EMF"

  // The bounds of what is drawn, in pixels, both edges included.
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  uint32_t totalSize = 0;

  static std::optional<EmfHeader> Read(ByteView bytes) {
    if (bytes.size() < kSize) return std::nullopt;
    ByteReader in(bytes);
    if (in.U32() != kRecordType) return std::nullopt;
    in.Skip(sizeof(uint32_t));  // the record's size
    EmfHeader header;
    for (int32_t* edge : {&header.left, &header.top, &header.right, &header.bottom}) *edge = in.I32();
    in.Skip(4 * sizeof(int32_t));  // the frame
    if (in.U32() != kSignature) return std::nullopt;
    in.Skip(sizeof(uint32_t));  // version
    header.totalSize = in.U32();
    if (header.totalSize > bytes.size()) return std::nullopt;
    return header;
  }
};

Bytes WrapEmf(ByteView emf, const EmfHeader& header) {
  MetafileWriter metafile;
  metafile.EmbedEnhancedMetafile(emf);
  metafile.SetAnisotropicMapping();
  metafile.SetWindow(Saturate<int16_t>(header.left), Saturate<int16_t>(header.top),
                     Saturate<int16_t>(int64_t{header.right} + 1 - header.left),
                     Saturate<int16_t>(int64_t{header.bottom} + 1 - header.top));
  return metafile.Finish();
}

}  // namespace

bool IsEmf(ByteView bytes) { return EmfHeader::Read(bytes).has_value(); }

std::optional<Bytes> EmfToWmf(ByteView emf) {
  const std::optional<EmfHeader> header = EmfHeader::Read(emf);
  if (!header || header->totalSize < EmfHeader::kSize) return std::nullopt;
  emf = emf.first(header->totalSize);
  if (std::optional<Bytes> converted = platform::ConvertEnhancedMetafile(emf)) return converted;
  return WrapEmf(emf, *header);
}

}  // namespace nq

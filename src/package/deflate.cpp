#include "package/deflate.h"

#define ZLIB_CONST
#include <zlib.h>

#include <memory>

#include "core/error.h"
#include "core/numbers.h"

namespace nq {
namespace {

constexpr int kRawWindowBits = -MAX_WBITS;
constexpr int kMemoryLevel = 8;

/// A match of 258 bytes costs at least two bits.
constexpr uint64_t kLargestDeflateRatio = 1032;

using StreamEnd = std::unique_ptr<z_stream, decltype(&inflateEnd)>;

void Connect(z_stream& stream, ByteView input, uint8_t* output, size_t outputSize) {
  stream.next_in = input.data();
  stream.avail_in = Narrow<uInt>(input.size());
  stream.next_out = output;
  stream.avail_out = Narrow<uInt>(outputSize);
}

}  // namespace

Bytes Deflate(ByteView data) {
  z_stream stream = {};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawWindowBits, kMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    ThrowError(ErrorCode::kOutOfMemory);
  }
  const StreamEnd end(&stream, deflateEnd);

  // Left uninitialised, so that the pages which XML never reaches are never touched.
  const size_t bound = deflateBound(&stream, Narrow<uInt>(data.size()));
  const auto output = std::make_unique_for_overwrite<uint8_t[]>(bound);
  Connect(stream, data, output.get(), bound);
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) ThrowError(ErrorCode::kFailure);
  return Bytes(output.get(), stream.next_out);
}

std::optional<Bytes> Inflate(ByteView compressed, uint32_t size) {
  if (compressed.empty() || size > compressed.size() * kLargestDeflateRatio) return std::nullopt;

  z_stream stream = {};
  if (inflateInit2(&stream, kRawWindowBits) != Z_OK) ThrowError(ErrorCode::kOutOfMemory);
  const StreamEnd end(&stream, inflateEnd);

  Bytes data(size);
  uint8_t nowhere = 0;  // zlib refuses a null output even when nothing is to be written
  Connect(stream, compressed, data.empty() ? &nowhere : data.data(), data.size());
  if (inflate(&stream, Z_FINISH) != Z_STREAM_END || stream.avail_out != 0) return std::nullopt;
  return data;
}

uint32_t Crc32(ByteView data) { return static_cast<uint32_t>(crc32_z(0, data.data(), data.size())); }

}  // namespace nq

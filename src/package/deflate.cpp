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

/// The one level and form of every deflated entry.
void StartDeflate(z_stream& stream) {
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawWindowBits, kMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    ThrowError(ErrorCode::kOutOfMemory);
  }
}

void Connect(z_stream& stream, ByteView input, uint8_t* output, size_t outputSize) {
  stream.next_in = input.data();
  stream.avail_in = Narrow<uInt>(input.size());
  stream.next_out = output;
  stream.avail_out = Narrow<uInt>(outputSize);
}

}  // namespace

Bytes Deflate(ByteView data) {
  z_stream stream = {};
  StartDeflate(stream);
  const StreamEnd end(&stream, deflateEnd);

  // Left uninitialised, so that the pages which XML never reaches are never touched.
  const size_t bound = deflateBound(&stream, Narrow<uInt>(data.size()));
  const auto output = std::make_unique_for_overwrite<uint8_t[]>(bound);
  Connect(stream, data, output.get(), bound);
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) ThrowError(ErrorCode::kFailure);
  return Bytes(output.get(), stream.next_out);
}

Deflater::Deflater() : stream_(std::make_unique<z_stream>()) {
  // The room doubles whenever the stream fills it; a small part needs no more than this.
  constexpr size_t kFirstRoom = 4 << 10;
  output_.resize(kFirstRoom);
  // Last, since nothing would end the stream if a later step failed.
  StartDeflate(*stream_);
}

Deflater::Deflater(Deflater&&) noexcept = default;
Deflater& Deflater::operator=(Deflater&&) noexcept = default;

Deflater::~Deflater() {
  if (stream_) deflateEnd(stream_.get());
}

void Deflater::Add(ByteView data) {
  if (data.empty()) return;
  inputSize_ += data.size();
  inputCrc_ = static_cast<uint32_t>(crc32_z(inputCrc_, data.data(), data.size()));
  stream_->next_in = data.data();
  stream_->avail_in = Narrow<uInt>(data.size());
  Compress(Z_NO_FLUSH);
}

Bytes Deflater::Finish() {
  Compress(Z_FINISH);
  output_.resize(stream_->total_out);
  return std::move(output_);
}

void Deflater::Compress(int flush) {
  for (;;) {
    if (output_.size() == stream_->total_out) output_.resize(2 * output_.size());
    stream_->next_out = output_.data() + stream_->total_out;
    stream_->avail_out = Narrow<uInt>(output_.size() - stream_->total_out);
    const int result = deflate(stream_.get(), flush);
    if (result == Z_STREAM_END) return;
    if (result != Z_OK && result != Z_BUF_ERROR) ThrowError(ErrorCode::kFailure);
    if (flush == Z_NO_FLUSH && stream_->avail_in == 0 && stream_->avail_out != 0) return;
  }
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

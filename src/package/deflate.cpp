/*
 * Compresses and expands raw deflate data with zlib. Data at hand goes through Deflate in one
 * call, while a Deflater takes it in pieces, keeps their size and CRC, and hands over the result
 * in Finish. The inflating functions first compare the expected size with what the input could
 * yield at most, and the ones that know the full size succeed only when the stream ends exactly
 * there.
 */
#include "package/deflate.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <memory>

#include "core/error.h"
#include "core/numbers.h"

namespace nq {
namespace {

// A negative value makes zlib leave out its own header and checksum.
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
  // Set up only after the stream has started, so that it never ends one that failed to start.
  const StreamEnd end(&stream, deflateEnd);

  // Left uninitialised, so that the pages which XML never reaches are never touched.
  const size_t bound = deflateBound(&stream, Narrow<uInt>(data.size()));
  const auto output = std::make_unique_for_overwrite<uint8_t[]>(bound);
  Connect(stream, data, output.get(), bound);
  // The output has the size of deflateBound, so a single call must reach the end.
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

// The stream lives on the heap because zlib's state points back to it; a move must not change its
// address.
Deflater::Deflater(Deflater&&) noexcept = default;
Deflater& Deflater::operator=(Deflater&&) noexcept = default;

Deflater::~Deflater() {
  // A moved-from Deflater has no stream left to end.
  if (stream_) deflateEnd(stream_.get());
}

void Deflater::Add(ByteView data) {
  // Besides saving work, this keeps a null pointer from crc32_z, which would answer with the
  // initial value and lose the sum so far.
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
  // The Deflater is spent after this: its stream has ended and its buffer is gone.
  return std::move(output_);
}

void Deflater::Compress(int flush) {
  for (;;) {
    if (output_.size() == stream_->total_out) output_.resize(2 * output_.size());
    // Set anew in each round, since growing may have moved the buffer.
    stream_->next_out = output_.data() + stream_->total_out;
    stream_->avail_out = Narrow<uInt>(output_.size() - stream_->total_out);
    const int result = deflate(stream_.get(), flush);
    if (result == Z_STREAM_END) return;
    // Z_BUF_ERROR only means that no progress was possible, as when the last round had filled the
    // buffer exactly and nothing was pending.
    if (result != Z_OK && result != Z_BUF_ERROR) ThrowError(ErrorCode::kFailure);
    // Room left over shows that zlib holds back no output for want of space.
    if (flush == Z_NO_FLUSH && stream_->avail_in == 0 && stream_->avail_out != 0) return;
  }
}

namespace {

bool CanInflateTo(ByteView compressed, uint64_t size) {
  // Ten compressed bytes can yield 10320 at most, so a larger claim is refused before memory is
  // allocated for it.
  return !compressed.empty() && size <= compressed.size() * kLargestDeflateRatio;
}

void StartInflate(z_stream& stream) {
  if (inflateInit2(&stream, kRawWindowBits) != Z_OK) ThrowError(ErrorCode::kOutOfMemory);
}

}  // namespace

std::optional<Bytes> Inflate(ByteView compressed, uint32_t size) {
  if (!CanInflateTo(compressed, size)) return std::nullopt;
  Bytes data(size);
  if (!InflateInto(compressed, data)) return std::nullopt;
  return data;
}

bool InflateInto(ByteView compressed, std::span<uint8_t> out) {
  if (!CanInflateTo(compressed, out.size())) return false;
  z_stream stream = {};
  StartInflate(stream);
  const StreamEnd end(&stream, inflateEnd);

  uint8_t nowhere = 0;  // zlib refuses a null output even when nothing is to be written
  Connect(stream, compressed, out.empty() ? &nowhere : out.data(), out.size());
  // A stream that is too long does not reach its end, and one that is too short leaves room; both
  // fail.
  return inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.avail_out == 0;
}

std::optional<Bytes> InflateHead(ByteView compressed, size_t count) {
  if (compressed.empty()) return std::nullopt;
  z_stream stream = {};
  StartInflate(stream);
  const StreamEnd end(&stream, inflateEnd);

  Bytes head(count);
  uint8_t nowhere = 0;
  Connect(stream, compressed, head.empty() ? &nowhere : head.data(), head.size());
  const int result = inflate(&stream, Z_SYNC_FLUSH);
  // Either the stream ended early, which gives a shorter head, or the head is full.
  const bool whole = result == Z_STREAM_END || (result == Z_OK && stream.avail_out == 0);
  if (!whole) return std::nullopt;
  head.resize(head.size() - stream.avail_out);
  return head;
}

// The sink receives pieces before the outcome is known, so on false the caller has to discard what
// it was given. A piece may also be empty.
bool InflatePieces(ByteView compressed, uint32_t size, const ByteSink& sink) {
  if (!CanInflateTo(compressed, size)) return false;
  z_stream stream = {};
  StartInflate(stream);
  const StreamEnd end(&stream, inflateEnd);

  constexpr size_t kPieceSize = 256 << 10;
  const auto piece = std::make_unique_for_overwrite<uint8_t[]>(kPieceSize);
  // Only the input matters here; the loop sets the output for each piece.
  Connect(stream, compressed, piece.get(), 0);
  uint64_t total = 0;  // zlib's own count has 32 bits on Windows
  for (int result = Z_OK; result != Z_STREAM_END;) {
    // One byte more than the rest may hold, so that a stream which runs on is caught.
    stream.next_out = piece.get();
    stream.avail_out = static_cast<uInt>(std::min<uint64_t>(kPieceSize, size - total + 1));
    result = inflate(&stream, Z_NO_FLUSH);
    if (result != Z_OK && result != Z_STREAM_END) return false;
    const size_t made = stream.next_out - piece.get();
    total += made;
    if (total > size) return false;
    sink({piece.get(), made});
  }
  return total == size;
}

// Passing the result for one block as `before` of the next gives the sum of both joined.
uint32_t Crc32(ByteView data, uint32_t before) {
  return static_cast<uint32_t>(crc32_z(before, data.data(), data.size()));
}

}  // namespace nq

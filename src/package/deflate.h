// Raw deflate and CRC-32 over zlib, for contents below 4 GiB.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/bytes.h"

struct z_stream_s;

namespace nq {

Bytes Deflate(ByteView data);

/// Raw deflate of bytes that arrive in pieces, at the level of Deflate and to the very same stream, so that a
/// large part need never lie whole in memory. It keeps the size and the CRC-32 of what went in.
class Deflater {
 public:
  Deflater();
  Deflater(Deflater&&) noexcept;
  Deflater& operator=(Deflater&&) noexcept;
  ~Deflater();

  void Add(ByteView data);
  /// Ends the stream and gives it up.
  Bytes Finish();

  uint64_t InputSize() const { return inputSize_; }
  uint32_t InputCrc() const { return inputCrc_; }

 private:
  /// Runs zlib over what is pending until it wants no more room, or ends the stream.
  void Compress(int flush);

  std::unique_ptr<z_stream_s> stream_;
  Bytes output_;
  uint64_t inputSize_ = 0;
  uint32_t inputCrc_ = 0;
};

/// Nothing unless `compressed` is a complete stream of exactly `size` bytes.
std::optional<Bytes> Inflate(ByteView compressed, uint32_t size);

/// The same into memory of the stream's size, which is undefined when it fails.
bool InflateInto(ByteView compressed, std::span<uint8_t> out);

/// The first `count` bytes of a stream, or all of a shorter one; nothing when they do not inflate. The rest
/// is not looked at.
std::optional<Bytes> InflateHead(ByteView compressed, size_t count);

/// The same a piece at a time, so that the whole need never lie in memory; the sink may have been given
/// pieces when it fails.
bool InflatePieces(ByteView compressed, uint32_t size, const ByteSink& sink);

/// Goes on from the CRC-32 of the bytes before.
uint32_t Crc32(ByteView data, uint32_t before = 0);

}  // namespace nq

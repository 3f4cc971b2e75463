// Raw deflate and CRC-32 over zlib, for buffers below 4 GiB that lie whole in memory.
#pragma once

#include <cstdint>
#include <optional>

#include "core/bytes.h"

namespace nq {

Bytes Deflate(ByteView data);

/// Nothing unless `compressed` is a complete stream of exactly `size` bytes.
std::optional<Bytes> Inflate(ByteView compressed, uint32_t size);

uint32_t Crc32(ByteView data);

}  // namespace nq

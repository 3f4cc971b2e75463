// Compound files written here, taken apart and bent for tests, through the records' own codecs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "core/bytes.h"
#include "package/compound_file_format.h"

namespace nq::test {

/// Where a sector begins: the writer uses the small sector size.
size_t SectorOffset(uint32_t sector);

cfb::Header HeaderOf(ByteView file);

/// The file with the directory record of one entry changed.
Bytes WithDirectoryRecord(ByteView file, uint32_t entry,
                          const std::function<void(cfb::DirectoryRecord&)>& change);

}  // namespace nq::test

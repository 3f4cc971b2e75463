/*
 * Locates single records in a compound file and writes them back changed, leaving the rest of the
 * bytes alone.
 */
#include "support/compound_files.h"

#include <algorithm>

namespace nq::test {

size_t SectorOffset(uint32_t sector) { return cfb::Header::kSize + sector * cfb::kSmallSectorSize; }

cfb::Header HeaderOf(ByteView file) {
  ByteReader in(file);
  return cfb::Header::Read(in).value();
}

Bytes WithDirectoryRecord(ByteView file, uint32_t entry,
                          const std::function<void(cfb::DirectoryRecord&)>& change) {
  // Counts on the directory's sectors lying one after another up to the entry, since the sector
  // chain is not followed.
  const size_t offset =
      SectorOffset(HeaderOf(file).firstDirectorySector) + entry * cfb::DirectoryRecord::kSize;
  ByteReader in = ByteReader(file).At(offset);
  cfb::DirectoryRecord record = cfb::DirectoryRecord::Read(in);
  change(record);
  Bytes changed;
  ByteWriter out(changed);
  record.Write(out);
  Bytes bytes = ToBytes(file);
  std::ranges::copy(changed, &bytes[offset]);
  return bytes;
}

}  // namespace nq::test

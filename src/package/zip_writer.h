// Builds a ZIP archive. Entries are deflated as they arrive and written in the byte order of their names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "core/bytes.h"
#include "core/global_block.h"
#include "package/deflate.h"
#include "package/zip_format.h"

namespace nq {

class ZipWriter {
 public:
  /// One leading "/" is dropped. An empty or repeated name fails, and so does an entry that ZIP cannot hold.
  void AddPart(std::u16string_view name, ByteView content);
  /// The same for content that was deflated as it was written.
  void AddDeflatedPart(std::u16string_view name, Deflater content);

  /// Fails for an archive without entries, and for one beyond the 4 GiB that its records can address.
  size_t GetArchiveSize() const;

  Bytes Save() const;
  CGlobalBlock SaveToBlock() const;

 private:
  struct Entry {
    zip::EntryFields fields;
    Bytes data;
  };

  /// The name of a new entry, without a leading "/".
  std::string NewEntryName(std::u16string_view name) const;
  void AddEntry(std::string name, uint64_t size, uint32_t crc, Bytes deflated);

  /// `archive` holds GetArchiveSize() bytes.
  void Write(std::span<uint8_t> archive) const;

  std::map<std::string, Entry> entries_;
};

}  // namespace nq

// Reads an OLE compound file that lies whole in memory. Nothing in it is trusted: every chain of sectors and
// the directory are walked with bounds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bytes.h"

namespace nq {

/// A CLSID as it is stored: its first three fields are little-endian.
using ClassId = std::array<uint8_t, 16>;

/// A CLSID written as the registry shows it, "{00020830-0000-0000-C000-000000000046}", in capitals.
consteval ClassId ParseClassId(std::string_view text) {
  constexpr size_t kDigitsOfStoredBytes[16] = {7, 5, 3, 1, 12, 10, 17, 15, 20, 22, 25, 27, 29, 31, 33, 35};
  const auto digit = [&text](size_t at) { return text[at] <= '9' ? text[at] - '0' : text[at] - 'A' + 10; };
  if (text.size() != 38 || text.front() != '{' || text.back() != '}') throw "not a class";
  ClassId classId{};
  for (size_t i = 0; i < classId.size(); ++i) {
    const size_t at = kDigitsOfStoredBytes[i];
    classId[i] = static_cast<uint8_t>(digit(at) << 4 | digit(at + 1));
  }
  return classId;
}

/// A storage or a stream. A file's entries form one list: the root storage first, and every other entry
/// somewhere after its parent.
struct StorageEntry {
  static constexpr size_t kRoot = 0;

  std::u16string name;
  size_t parent = kRoot;
  bool isStream = false;
  ClassId classId = {};
  uint32_t stateBits = 0;
  uint64_t created = 0;
  uint64_t modified = 0;
};

/// Whether `bytes` hold the signature and more than the header.
bool IsOleCompoundFile(ByteView bytes);

class CompoundFile {
 public:
  /// Nothing when the header, the allocation table or the directory is damaged. `bytes` must outlive the
  /// result.
  static std::optional<CompoundFile> Open(ByteView bytes);

  const std::vector<StorageEntry>& Entries() const { return entries_; }
  const ClassId& RootClassId() const { return entries_[StorageEntry::kRoot].classId; }

  /// The index of the root storage's stream of this name, in any case.
  std::optional<size_t> FindStream(std::u16string_view name) const;

  /// Nothing when the stream's sectors are not all there.
  std::optional<Bytes> ReadStream(size_t index) const;

  /// The same by name; also nothing when there is no such stream.
  std::optional<Bytes> ReadStream(std::u16string_view name) const;

 private:
  /// Equal sectors and the table that links them into chains.
  struct SectorSpace {
    size_t sectorSize = 0;
    std::vector<uint32_t> next;

    std::optional<Bytes> ReadChain(ByteView sectors, uint32_t first, std::optional<uint64_t> size) const;
  };

  struct Extent {
    uint32_t firstSector = 0;
    uint64_t size = 0;
  };

  bool ReadDirectory(ByteView directory, bool hasShortSizes);

  ByteView sectors_;  // all that follows the header
  SectorSpace space_;
  Bytes miniSectors_;
  SectorSpace miniSpace_;
  std::vector<StorageEntry> entries_;
  std::vector<Extent> extents_;  // by entry
};

}  // namespace nq

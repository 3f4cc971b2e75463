// The header and the directory record of an OLE compound file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/bytes.h"
#include "package/compound_file.h"

namespace nq::cfb {

// Entries of the allocation tables that name no next sector.
constexpr uint32_t kDifatSector = 0xFFFFFFFC;
constexpr uint32_t kFatSector = 0xFFFFFFFD;
constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr uint32_t kFreeSector = 0xFFFFFFFF;

constexpr uint32_t kNoEntry = 0xFFFFFFFF;

/// Shorter streams live in the mini sectors, which are themselves the root storage's stream.
constexpr size_t kMiniStreamCutoff = 4096;
constexpr size_t kMiniSectorSize = 64;

constexpr size_t kSmallSectorSize = 512;
constexpr size_t kLargeSectorSize = 4096;

constexpr uint64_t SectorsFor(uint64_t size, size_t sectorSize) {
  return size / sectorSize + (size % sectorSize != 0);
}

struct Header {
  static constexpr uint64_t kSignature = 0xE11AB1A1E011CFD0;
  static constexpr size_t kSize = 512;
  static constexpr size_t kFatSectorSlots = 109;

  size_t sectorSize = kSmallSectorSize;
  uint32_t fatSectorCount = 0;
  uint32_t firstDirectorySector = kEndOfChain;
  uint32_t firstMiniFatSector = kEndOfChain;
  uint32_t miniFatSectorCount = 0;
  uint32_t firstDifatSector = kEndOfChain;
  uint32_t difatSectorCount = 0;
  std::vector<uint32_t> fatSectors;  // the first of them; the DIFAT sectors list the rest

  /// Nothing for sector sizes that the format does not have.
  static std::optional<Header> Read(ByteReader& in);
  /// Always with small sectors.
  void Write(ByteWriter& out) const;
};

enum class EntryType : uint8_t { kUnused = 0, kStorage = 1, kStream = 2, kRoot = 5 };

/// The entries of one storage form a red-black tree in the order of NameLess.
struct DirectoryRecord {
  static constexpr size_t kSize = 128;

  StorageEntry entry;
  EntryType type = EntryType::kUnused;
  bool isBlack = false;
  uint32_t left = kNoEntry;
  uint32_t right = kNoEntry;
  uint32_t child = kNoEntry;
  uint32_t firstSector = 0;
  uint64_t size = 0;

  static DirectoryRecord Read(ByteReader& in);
  void Write(ByteWriter& out) const;
};

/// Shorter names first, then by their upper-case characters.
bool NameLess(std::u16string_view a, std::u16string_view b);

}  // namespace nq::cfb

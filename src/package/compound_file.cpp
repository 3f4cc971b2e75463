/*
 * Opens a compound file, flattens its directory tree into a list and reads streams by following
 * chains of sectors. Open needs its order: the header leads to the allocation table, the table to
 * the directory, and the directory's root to the mini sectors that hold short streams. Entries and
 * extents grow together and share one index, which FindStream returns and ReadStream takes. Chains
 * and directory links are checked for range and for repeats, so a circular one fails instead of
 * running on.
 */
#include "package/compound_file.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "core/text.h"
#include "package/compound_file_format.h"

namespace nq {
namespace {

/// A file's last sector may be cut short; one beyond it is empty.
ByteView SectorAt(ByteView sectors, size_t sectorSize, uint32_t sector) {
  // Multiplied in 64 bits: sector 0x800000 of 512 bytes starts at 4 GiB, which would wrap to 0 in
  // 32 bits.
  const ByteView rest = sectors.subspan(std::min<uint64_t>(uint64_t{sector} * sectorSize, sectors.size()));
  return rest.first(std::min(sectorSize, rest.size()));
}

void AppendSectorNumbers(ByteView table, std::vector<uint32_t>& numbers) {
  for (ByteReader in(table); in.Remaining() >= sizeof(uint32_t);) numbers.push_back(in.U32());
}

/// As much of the allocation table as can be read. What is missing only fails the chains that need it.
std::vector<uint32_t> ReadFat(ByteView sectors, const cfb::Header& header) {
  // The table need not describe more sectors than the file has, which also ends a circular DIFAT.
  const uint64_t tableSize = cfb::SectorsFor(sectors.size(), header.sectorSize) * sizeof(uint32_t);
  // With 1 MiB of 512-byte sectors there are 2,048 sectors, whose numbers take 8,192 bytes or 16
  // sectors; a larger count in the header is cut to 16.
  const size_t count =
      std::min<uint64_t>(header.fatSectorCount, cfb::SectorsFor(tableSize, header.sectorSize));

  std::vector<uint32_t> fatSectors = header.fatSectors;
  for (uint32_t difat = header.firstDifatSector; fatSectors.size() < count;) {
    const ByteView sector = SectorAt(sectors, header.sectorSize, difat);
    if (sector.size() < header.sectorSize) break;
    AppendSectorNumbers(sector, fatSectors);
    // The last number in a DIFAT sector is the link to the next one, not a table sector, so it is
    // taken off the list again. A sector of 512 bytes thus adds 127 numbers.
    difat = fatSectors.back();
    fatSectors.pop_back();
  }
  // Drops numbers beyond the count. After a broken chain there are fewer, and the min keeps resize
  // from adding zeros, which would name sector 0.
  fatSectors.resize(std::min(count, fatSectors.size()));

  std::vector<uint32_t> fat;
  for (const uint32_t number : fatSectors) {
    const ByteView sector = SectorAt(sectors, header.sectorSize, number);
    AppendSectorNumbers(sector, fat);
    // An entry's position is its sector number, so reading on after a short sector would shift all
    // later entries.
    if (sector.size() < header.sectorSize) break;
  }
  return fat;
}

}  // namespace

bool IsOleCompoundFile(ByteView bytes) {
  // The size test comes first so that the signature is there to be read.
  return bytes.size() > cfb::Header::kSize && ByteReader(bytes).U64() == cfb::Header::kSignature;
}

/// Reads `size` bytes or, without a size, up to the end of the chain.
std::optional<Bytes> CompoundFile::SectorSpace::ReadChain(ByteView sectors, uint32_t first,
                                                          std::optional<uint64_t> size) const {
  // An absent size compares as less than any number and passes. A size beyond the data is refused
  // before `reserve` can ask for that much memory.
  if (size > sectors.size()) return std::nullopt;
  Bytes content;
  content.reserve(size.value_or(0));
  std::unordered_set<uint32_t> visited;
  // With a size, the chain is followed only until enough is read, and its end marker is not
  // needed; a size of 0 reads nothing, whatever `first` is. 1,000 bytes take 512 from one sector
  // and 488 from the next.
  for (uint32_t sector = first; size ? content.size() < *size : sector != cfb::kEndOfChain;
       sector = next[sector]) {
    // The range check also guards the `next[sector]` of the loop's step. A chain that ends before
    // the size is reached fails here as well, its end marker being no valid index.
    if (sector >= next.size() || !visited.insert(sector).second) return std::nullopt;
    const ByteView bytes = SectorAt(sectors, sectorSize, sector);
    const size_t wanted = size ? std::min<uint64_t>(sectorSize, *size - content.size()) : sectorSize;
    if (bytes.size() < wanted) return std::nullopt;
    content.insert(content.end(), bytes.data(), bytes.data() + wanted);
  }
  return content;
}

std::optional<CompoundFile> CompoundFile::Open(ByteView bytes) {
  if (!IsOleCompoundFile(bytes)) return std::nullopt;
  ByteReader in(bytes);
  const std::optional<cfb::Header> header = cfb::Header::Read(in);
  if (!header || bytes.size() <= header->sectorSize) return std::nullopt;

  CompoundFile file;
  // The header fills a whole sector, and sector 0 is the one after it.
  file.sectors_ = bytes.subspan(header->sectorSize);
  file.space_ = {header->sectorSize, ReadFat(file.sectors_, *header)};
  const auto directory = file.space_.ReadChain(file.sectors_, header->firstDirectorySector, std::nullopt);
  if (!directory || !file.ReadDirectory(*directory, header->sectorSize == cfb::kSmallSectorSize))
    return std::nullopt;

  // Damage to the mini sectors leaves the long streams readable.
  const Extent& root = file.extents_[StorageEntry::kRoot];
  // The root's own extent describes the mini sectors. ReadDirectory succeeds only after adding the
  // root, so there is one.
  const auto miniFat = file.space_.ReadChain(file.sectors_, header->firstMiniFatSector, std::nullopt);
  file.miniSpace_.sectorSize = cfb::kMiniSectorSize;
  if (miniFat) AppendSectorNumbers(*miniFat, file.miniSpace_.next);
  file.miniSectors_ = file.space_.ReadChain(file.sectors_, root.firstSector, root.size).value_or(Bytes());
  return file;
}

// Walks the tree with a list of pending links instead of recursion, so its depth costs no call
// stack. On false, the entries read so far remain in the object, which Open then discards.
bool CompoundFile::ReadDirectory(ByteView directory, bool hasShortSizes) {
  struct Link {
    uint32_t record;
    size_t parent;
  };
  std::vector<Link> pending = {{0, StorageEntry::kRoot}};
  std::vector<bool> visited(directory.size() / cfb::DirectoryRecord::kSize);
  while (!pending.empty()) {
    const Link link = pending.back();
    pending.pop_back();
    // An absent sibling or child is normal and must be passed over before the range check, which
    // would take it for damage.
    if (link.record == cfb::kNoEntry) continue;
    if (link.record >= visited.size() || visited[link.record]) return false;
    visited[link.record] = true;

    ByteReader in(directory.subspan(link.record * cfb::DirectoryRecord::kSize));
    cfb::DirectoryRecord record = cfb::DirectoryRecord::Read(in);
    const bool isRoot = record.type == cfb::EntryType::kRoot;
    // The first record must be the root, and no later one may be.
    if (isRoot != entries_.empty()) return false;
    // Siblings are queued before the type is looked at, so a record that is skipped below still
    // leads to its neighbours. They share this record's parent.
    if (!isRoot) pending.insert(pending.end(), {{record.right, link.parent}, {record.left, link.parent}});

    const bool isStorage = isRoot || record.type == cfb::EntryType::kStorage;
    if (!isStorage && !record.entry.isStream) continue;
    // entries_.size() is the index that this storage is about to get, so this must come before the
    // push_back below.
    if (isStorage) pending.push_back({record.child, entries_.size()});
    record.entry.parent = link.parent;
    entries_.push_back(std::move(record.entry));
    // Old writers left rubbish in the upper half of the size.
    extents_.push_back(
        {record.firstSector, hasShortSizes ? static_cast<uint32_t>(record.size) : record.size});
  }
  return true;
}

// Finds only streams directly under the root, ignoring case; one of the same name inside another
// storage does not count.
std::optional<size_t> CompoundFile::FindStream(std::u16string_view name) const {
  const auto found = std::ranges::find_if(entries_, [name](const StorageEntry& entry) {
    return entry.isStream && entry.parent == StorageEntry::kRoot && EqualNoCase(entry.name, name);
  });
  if (found == entries_.end()) return std::nullopt;
  return found - entries_.begin();
}

std::optional<Bytes> CompoundFile::ReadStream(size_t index) const {
  const Extent& extent = extents_.at(index);
  // The size alone decides where a stream lies: short ones are chained through the mini sectors,
  // the others through the file's own.
  if (extent.size < cfb::kMiniStreamCutoff)
    return miniSpace_.ReadChain(miniSectors_, extent.firstSector, extent.size);
  return space_.ReadChain(sectors_, extent.firstSector, extent.size);
}

std::optional<Bytes> CompoundFile::ReadStream(std::u16string_view name) const {
  const std::optional<size_t> index = FindStream(name);
  // Nothing is returned both when there is no such stream and when its chain is damaged.
  return index ? ReadStream(*index) : std::nullopt;
}

}  // namespace nq

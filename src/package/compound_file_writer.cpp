/*
 * Lays out a whole compound file in memory. Stream contents go into chains of either the mini
 * sectors or the file's own sectors, and the directory records remember where each chain starts.
 * The finished mini sectors, their table and the directory then become chains of the file
 * themselves. Last come the sectors of the allocation table, whose number depends on everything
 * before them. Sector numbers follow from the order of the calls, so the bytes must be written in
 * the order in which the sectors were handed out.
 */
#include "package/compound_file_writer.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "core/numbers.h"
#include "package/compound_file_format.h"

namespace nq {
namespace {

constexpr size_t kSectorSize = cfb::kSmallSectorSize;
constexpr size_t kNumbersPerSector = kSectorSize / sizeof(uint32_t);

/// Sectors that are handed out one after the other, and the table that chains them.
class SectorAllocator {
 public:
  explicit SectorAllocator(size_t sectorSize) : sectorSize_(sectorSize) {}

  /// Returns the first sector of the new chain.
  uint32_t AddChain(ByteView content) {
    // An empty stream takes no sector, and its record points straight at the end mark.
    if (content.empty()) return cfb::kEndOfChain;
    const uint32_t first = NextSector();
    const uint64_t count = cfb::SectorsFor(content.size(), sectorSize_);
    // Each entry names the sector after its own. With five sectors in use, 1200 bytes take sectors
    // 5, 6 and 7, whose entries become 6, 7 and the end mark.
    for (uint64_t i = 1; i < count; ++i) next_.push_back(NextSector() + 1);
    next_.push_back(cfb::kEndOfChain);
    // This relies on the content so far filling exactly the sectors in the table. Reserve adds
    // entries without content, so no chain may be added after it.
    sectors_.insert(sectors_.end(), content.begin(), content.end());
    sectors_.resize(next_.size() * sectorSize_);
    return first;
  }

  /// Marks sectors that belong to no chain. Their content is the caller's to write.
  void Reserve(size_t count, uint32_t mark) { next_.insert(next_.end(), count, mark); }

  uint32_t NextSector() const { return Narrow<uint32_t>(next_.size()); }
  ByteView Sectors() const { return sectors_; }

  /// Filled up to whole sectors of the file.
  Bytes Table() const {
    Bytes bytes;
    ByteWriter out(bytes);
    for (const uint32_t next : next_) out.U32(next);
    while (out.Position() % kSectorSize != 0) out.U32(cfb::kFreeSector);
    return bytes;
  }

 private:
  size_t sectorSize_;
  std::vector<uint32_t> next_;
  Bytes sectors_;
};

/// Links sorted siblings into a balanced tree and returns its top. With `fullLevels` black levels above an
/// incomplete red one, every path has the same number of black nodes.
uint32_t LinkSiblings(std::span<const uint32_t> siblings, int fullLevels,
                      std::vector<cfb::DirectoryRecord>& records) {
  if (siblings.empty()) return cfb::kNoEntry;
  // The middle sibling becomes the top and the halves its subtrees, so the depth grows only with
  // the logarithm of the count.
  const size_t middle = siblings.size() / 2;
  cfb::DirectoryRecord& record = records[siblings[middle]];
  record.isBlack = fullLevels > 0;
  record.left = LinkSiblings(siblings.first(middle), fullLevels - 1, records);
  record.right = LinkSiblings(siblings.subspan(middle + 1), fullLevels - 1, records);
  return siblings[middle];
}

void LinkStorages(std::vector<cfb::DirectoryRecord>& records) {
  std::vector<std::vector<uint32_t>> children(records.size());
  // The root is left out because its parent index is its own, which would make it its own child.
  for (size_t i = StorageEntry::kRoot + 1; i < records.size(); ++i) {
    // A parent index beyond the list throws here.
    children.at(records[i].entry.parent).push_back(Narrow<uint32_t>(i));
  }
  for (size_t i = 0; i < records.size(); ++i) {
    std::ranges::stable_sort(children[i], [&](uint32_t a, uint32_t b) {
      return cfb::NameLess(records[a].entry.name, records[b].entry.name);
    });
    // This is the number of levels that the siblings fill completely. Four siblings give
    // bit_width(5) - 1 = 2: two black levels hold three of them, and the fourth is red below.
    const int fullLevels = static_cast<int>(std::bit_width(children[i].size() + 1)) - 1;
    records[i].child = LinkSiblings(children[i], fullLevels, records);
  }
}

Bytes WriteDirectory(const std::vector<cfb::DirectoryRecord>& records) {
  Bytes bytes;
  ByteWriter out(bytes);
  for (const cfb::DirectoryRecord& record : records) record.Write(out);
  while (out.Position() % kSectorSize != 0) cfb::DirectoryRecord().Write(out);
  return bytes;
}

/// The allocation table also describes its own sectors and those that list them, so it is sized by trial.
void ReserveTableSectors(SectorAllocator& file, cfb::Header& header) {
  const uint32_t first = file.NextSector();
  // Every round adds one table sector, which itself needs an entry, until the table covers all.
  // With 300 sectors before it, two table sectors hold 256 entries for 302 sectors and are too
  // few; three hold 384 for 303.
  while (uint64_t{header.fatSectorCount} * kNumbersPerSector <
         uint64_t{first} + header.fatSectorCount + header.difatSectorCount) {
    header.fatSectors.push_back(first + header.fatSectorCount++);
    const size_t listed = cfb::Header::kFatSectorSlots + header.difatSectorCount * (kNumbersPerSector - 1);
    // The header lists 109 table sectors and each DIFAT sector 127 more, so the 110th brings the
    // first DIFAT sector.
    if (header.fatSectorCount > listed) ++header.difatSectorCount;
  }
  file.Reserve(header.fatSectorCount, cfb::kFatSector);
  if (header.difatSectorCount != 0) header.firstDifatSector = file.NextSector();
  file.Reserve(header.difatSectorCount, cfb::kDifatSector);
}

void WriteDifat(const cfb::Header& header, ByteWriter& out) {
  size_t listed = cfb::Header::kFatSectorSlots;
  for (uint32_t written = 1; written <= header.difatSectorCount; ++written) {
    // The last of the 128 numbers in a sector is kept for the link to the next DIFAT sector.
    for (size_t slot = 1; slot < kNumbersPerSector; ++slot, ++listed) {
      out.U32(listed < header.fatSectors.size() ? header.fatSectors[listed] : cfb::kFreeSector);
    }
    out.U32(written < header.difatSectorCount ? header.firstDifatSector + written : cfb::kEndOfChain);
  }
}

}  // namespace

Bytes WriteCompoundFile(std::span<const StorageItem> items) {
  SectorAllocator file(kSectorSize);
  SectorAllocator mini(cfb::kMiniSectorSize);
  std::vector<cfb::DirectoryRecord> records;
  for (const StorageItem& item : items) {
    cfb::DirectoryRecord& record = records.emplace_back();
    record.entry = item.entry;
    record.type = item.entry.isStream ? cfb::EntryType::kStream : cfb::EntryType::kStorage;
    if (!item.entry.isStream) continue;
    record.size = item.content.size();
    // A stream of 100 bytes takes two mini sectors, one of 5000 bytes takes ten sectors of the
    // file.
    record.firstSector = (record.size < cfb::kMiniStreamCutoff ? mini : file).AddChain(item.content);
  }
  LinkStorages(records);

  // Throws when there are no items at all.
  cfb::DirectoryRecord& root = records.at(StorageEntry::kRoot);
  root.entry.name = u"Root Entry";
  root.type = cfb::EntryType::kRoot;
  root.isBlack = true;
  root.size = mini.Sectors().size();
  // The mini sectors must be complete by now, and the root's fields must be set before the
  // directory is written below.
  root.firstSector = file.AddChain(mini.Sectors());

  cfb::Header header;
  const Bytes miniFat = mini.Table();
  header.firstMiniFatSector = file.AddChain(miniFat);
  header.miniFatSectorCount = Narrow<uint32_t>(miniFat.size() / kSectorSize);
  header.firstDirectorySector = file.AddChain(WriteDirectory(records));
  ReserveTableSectors(file, header);

  Bytes bytes;
  ByteWriter out(bytes);
  bytes.reserve(cfb::Header::kSize + file.NextSector() * kSectorSize);
  header.Write(out);
  out.Raw(file.Sectors());
  out.Raw(file.Table());
  WriteDifat(header, out);
  return bytes;
}

}  // namespace nq

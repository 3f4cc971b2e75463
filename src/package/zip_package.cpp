/*
 * Opens a ZIP archive held in memory and hands out its parts. ZipPackage::Open lets
 * DirectorySearch look for a central directory from the back of the input, then matches its
 * records with their local headers and stores a Part under each accepted name. Data is unpacked
 * when a Part is asked for it, not on opening. Parts view the archive's bytes without owning them,
 * so those bytes must outlive the package.
 */
#include "package/zip_package.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/error.h"
#include "core/text.h"
#include "package/deflate.h"

namespace nq {
namespace {

bool HasSignatureAt(ByteView bytes, size_t offset, uint32_t signature) {
  return offset + sizeof(signature) <= bytes.size() && ByteReader(bytes.subspan(offset)).U32() == signature;
}

/// Finds the central directory. Any amount of other bytes may follow an archive, so every end signature back
/// to the start of the input is a candidate.
class DirectorySearch {
 public:
  struct Entry {
    zip::CentralRecord record;
    std::string_view name;
  };
  using Directory = std::vector<Entry>;

  // An archive of 4600 bytes has room for 100 records, so 400 may be read over all candidates
  // together.
  explicit DirectorySearch(ByteView archive)
      : archive_(archive), recordsLeft_(archive.size() / zip::CentralRecord::kSize * kMostWalks) {}

  std::optional<Directory> Run() {
    if (archive_.size() <= zip::EndRecord::kSize) return std::nullopt;
    // An end record needs 22 bytes, which sets the last possible place. Offset 0 is left out,
    // since a directory has to come before the end record.
    for (size_t offset = archive_.size() - zip::EndRecord::kSize; offset > 0; --offset) {
      if (archive_[offset] != 'P' || !HasSignatureAt(archive_, offset, zip::EndRecord::kSignature)) continue;
      ByteReader in(archive_.subspan(offset));
      if (auto directory = ReadCentralDir(zip::EndRecord::Read(in), offset)) return directory;
    }
    return std::nullopt;
  }

 private:
  static constexpr size_t kMostWalks = 4;

  std::optional<Directory> ReadCentralDir(const zip::EndRecord& end, size_t endOffset) {
    const size_t directoryEnd = size_t{end.directoryOffset} + end.directorySize;
    if (end.disk != 0 || end.directoryDisk != 0 || end.entryCount == 0) return std::nullopt;
    if (end.directorySize >= endOffset || directoryEnd > endOffset) return std::nullopt;

    Directory directory;
    size_t offset = end.directoryOffset;
    // A digital signature ends the walk early, so the directory may hold fewer entries than the
    // end record announces.
    while (directory.size() < end.entryCount && !HasSignatureAt(archive_, offset, zip::kDigitalSignature)) {
      if (recordsLeft_ == 0 || offset + zip::CentralRecord::kSize > directoryEnd) return std::nullopt;
      if (!HasSignatureAt(archive_, offset, zip::CentralRecord::kSignature)) return std::nullopt;
      --recordsLeft_;
      ByteReader in(archive_.subspan(offset));
      const zip::CentralRecord record = zip::CentralRecord::Read(in);
      offset += record.TotalSize();
      // Checked before the name is taken, so that the name lies inside the directory.
      if (offset > directoryEnd) return std::nullopt;
      directory.push_back({record, AsChars(in.Take(record.nameLength))});

      // The local header has to lie before the end record, outside the directory, and begin with
      // its signature. One bad record rejects the whole candidate, and Run goes on towards the
      // start.
      const size_t local = record.localHeaderOffset;
      const bool insideDirectory = local >= end.directoryOffset && local <= directoryEnd;
      if (local >= endOffset || insideDirectory) return std::nullopt;
      if (!HasSignatureAt(archive_, local, zip::LocalHeader::kSignature)) return std::nullopt;
    }
    return directory;
  }

  ByteView archive_;
  size_t recordsLeft_;  // shared by all candidates: thousands of them could each walk one long directory
};

}  // namespace

// Without a data descriptor the local header's values are the expected ones, so IsSupported
// refuses a part whose two sizes differ. With one, the central record supplies both.
Part::Part(const zip::CentralRecord& central, const zip::LocalHeader& local, std::optional<ByteView> data)
    : central_(central),
      expectedCrc_(local.HasDataDescriptor() ? central.crc : local.crc),
      expectedSize_(local.HasDataDescriptor() ? central.size : local.size),
      data_(data) {}

bool Part::IsSupported() const {
  const bool known = central_.versionNeeded == zip::kVersion10 || central_.versionNeeded == zip::kVersion20;
  return known && data_ && central_.size == expectedSize_;
}

// Stored data must be as long as the part itself. An unknown method, a failed inflation or a wrong
// checksum gives nothing.
std::optional<Bytes> Part::TryGetData() const {
  if (!IsSupported()) return std::nullopt;
  std::optional<Bytes> content;
  if (central_.method == zip::Method::kDeflated) {
    content = Inflate(*data_, central_.size);
  } else if (central_.method == zip::Method::kStored && data_->size() == central_.size) {
    content = ToBytes(*data_);
  }
  if (content && Crc32(*content) != expectedCrc_) content.reset();
  return content;
}

// The buffer must have exactly the part's size. On false it may already have been written to, as
// the checksum is compared last.
bool Part::TryGetDataInto(std::span<uint8_t> out) const {
  if (!IsSupported() || out.size() != central_.size) return false;
  if (central_.method == zip::Method::kDeflated) {
    if (!InflateInto(*data_, out)) return false;
  } else if (central_.method == zip::Method::kStored && data_->size() == central_.size) {
    std::ranges::copy(*data_, out.begin());
  } else {
    return false;
  }
  return Crc32(out) == expectedCrc_;
}

// Runs through the whole part, because the checksum covers all of it, but keeps only the start:
// with 4 bytes wanted and pieces of 3 and 5, it takes 3 and then 1. A shorter part is returned
// whole.
std::optional<Bytes> Part::TryGetHead(size_t count) const {
  Bytes head;
  const bool intact = TryGetPieces([&](ByteView piece) {
    const size_t wanted = std::min(count - head.size(), piece.size());
    head.insert(head.end(), piece.begin(), piece.begin() + wanted);
  });
  if (!intact) return std::nullopt;
  return head;
}

// The sink gets its pieces before the checksum is known, so the caller must discard them when this
// returns false.
bool Part::TryGetPieces(const ByteSink& sink) const {
  if (!IsSupported()) return false;
  uint32_t crc = 0;
  const auto take = [&](ByteView piece) {
    crc = Crc32(piece, crc);
    sink(piece);
  };
  if (central_.method == zip::Method::kDeflated) {
    if (!InflatePieces(*data_, central_.size, take)) return false;
  } else if (central_.method == zip::Method::kStored && data_->size() == central_.size) {
    take(*data_);
  } else {
    return false;
  }
  return crc == expectedCrc_;
}

// Unlike TryGetHead, this does not compare the checksum, so the bytes may come from a damaged
// part.
std::optional<Bytes> Part::PeekHead(size_t count) const {
  if (!IsSupported()) return std::nullopt;
  count = std::min<size_t>(count, central_.size);
  if (central_.method == zip::Method::kDeflated) return InflateHead(*data_, count);
  if (central_.method == zip::Method::kStored && data_->size() == central_.size)
    return ToBytes(data_->first(count));
  return std::nullopt;
}

Bytes Part::GetData() const {
  std::optional<Bytes> content = TryGetData();
  if (!content) ThrowError(ErrorCode::kUnreadable);
  return *std::move(content);
}

std::optional<ZipPackage> ZipPackage::Open(ByteView bytes) {
  const auto directory = DirectorySearch(bytes).Run();
  if (!directory) return std::nullopt;

  ZipPackage package;
  package.entries_.reserve(directory->size());
  for (const auto& [central, name] : *directory) package.AddEntry(bytes, central, name);
  return package;
}

void ZipPackage::AddEntry(ByteView archive, const zip::CentralRecord& central, std::string_view centralName) {
  // DirectorySearch has made sure that the offset lies within the archive. An entry whose header,
  // name or extra field is cut short is left out, and GetPart gives null for it.
  ByteReader in(archive.subspan(central.localHeaderOffset));
  if (in.Remaining() < zip::LocalHeader::kSize) return;
  const zip::LocalHeader local = zip::LocalHeader::Read(in);
  if (in.Remaining() < size_t{local.nameLength} + local.extraLength) return;

  // A reader that goes by the directory alone would see another document than the one read here.
  const std::string_view name = AsChars(in.Take(local.nameLength));
  if (name != centralName) ThrowError(ErrorCode::kUnreadable);
  // The local extra field may differ in length from the central one, and it is the local one that
  // the data follows.
  in.Skip(local.extraLength);
  std::optional<ByteView> data;
  // The size comes from the central record, because the local header holds zero when a data
  // descriptor follows. If too few bytes remain, the part is still listed, but has no data and
  // counts as unsupported.
  if (in.Remaining() >= central.compressedSize) data = in.Take(central.compressedSize);
  // A second entry of the same name fails the whole archive, since it would be unclear which of
  // the two is the part.
  if (!entries_.try_emplace(name, central, local, data).second) ThrowError(ErrorCode::kUnreadable);
}

const Part* ZipPackage::GetPart(std::u16string_view name) const {
  // Part names begin with a "/" that entry names in the archive do not have.
  if (name.starts_with(u'/')) name.remove_prefix(1);
  const auto entry = entries_.find(ToUtf8(name));
  return entry == entries_.end() ? nullptr : &entry->second;
}

}  // namespace nq

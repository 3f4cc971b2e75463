/*
 * Collects entries in a map sorted by name and lays them out as one archive. Both ways of adding
 * first settle the name in NewEntryName, then hand AddEntry the deflated bytes with the size and
 * checksum of the plain content. Saving takes the exact size from GetArchiveSize, allocates that
 * much and lets Write fill it, so those two must agree on each byte.
 */
#include "package/zip_writer.h"

#include <algorithm>
#include <utility>

#include "core/error.h"
#include "core/numbers.h"
#include "core/text.h"
#include "package/deflate.h"

namespace nq {

std::string ZipWriter::NewEntryName(std::u16string_view name) const {
  if (name.starts_with(u'/')) name.remove_prefix(1);
  std::string key = ToUtf8(name);
  // The slash is gone before this test, so "/a" and "a" count as the same entry, and "/" alone as
  // an empty name.
  if (key.empty() || entries_.contains(key)) ThrowError(ErrorCode::kFailure);
  return key;
}

void ZipWriter::AddPart(std::u16string_view name, ByteView content) {
  std::string key = NewEntryName(name);
  if (content.empty()) return AddEntry(std::move(key), 0, 0, {});
  AddEntry(std::move(key), content.size(), Crc32(content), Deflate(content));
}

void ZipWriter::AddDeflatedPart(std::u16string_view name, Deflater content) {
  std::string key = NewEntryName(name);
  const uint64_t size = content.InputSize();
  const uint32_t crc = content.InputCrc();
  AddEntry(std::move(key), size, crc, content.Finish());
}

/// Empty content is stored, since any deflated stream is longer than nothing.
void ZipWriter::AddEntry(std::string name, uint64_t size, uint32_t crc, Bytes deflated) {
  Entry entry;
  entry.fields.nameLength = Narrow<uint16_t>(name.size());
  entry.fields.size = Narrow<uint32_t>(size);
  if (size != 0) {
    entry.fields.method = zip::Method::kDeflated;
    entry.fields.crc = crc;
    entry.fields.compressedSize = Narrow<uint32_t>(deflated.size());
    entry.data = std::move(deflated);
  }
  // emplace would silently keep an older entry of the same name; NewEntryName has already ruled
  // that out.
  entries_.emplace(std::move(name), std::move(entry));
}

size_t ZipWriter::GetArchiveSize() const {
  if (entries_.empty()) ThrowError(ErrorCode::kFailure);
  uint64_t size = zip::EndRecord::kSize;
  for (const auto& [name, entry] : entries_) {
    // The name counts twice because the local header and the directory record each carry it: a
    // 5-byte name adds 10.
    size += zip::LocalHeader::kSize + zip::CentralRecord::kSize + 2 * name.size() + entry.data.size();
  }
  return Narrow<uint32_t>(size);
}

void ZipWriter::Write(std::span<uint8_t> archive) const {
  size_t offset = 0;
  const auto put = [&](ByteView bytes) {
    std::ranges::copy(bytes, archive.data() + offset);
    offset += bytes.size();
  };

  Bytes directory;
  ByteWriter directoryOut(directory);
  for (const auto& [name, entry] : entries_) {
    zip::CentralRecord central{entry.fields};
    central.externalAttributes = zip::CentralRecord::kArchiveAttribute;
    // Taken before the puts below move the offset on, so it marks where this entry's local header
    // starts.
    central.localHeaderOffset = Narrow<uint32_t>(offset);
    central.Write(directoryOut);
    directoryOut.Raw(AsBytes(name));

    Bytes header;
    ByteWriter headerOut(header);
    zip::LocalHeader{entry.fields}.Write(headerOut);
    put(header);
    put(AsBytes(name));
    put(entry.data);
  }

  zip::EndRecord end;
  end.entryCount = Narrow<uint16_t>(entries_.size());
  // Measured before the end record joins the same buffer, as the directory's size must not include
  // it.
  end.directorySize = Narrow<uint32_t>(directory.size());
  end.directoryOffset = Narrow<uint32_t>(offset);
  end.Write(directoryOut);
  put(directory);
}

Bytes ZipWriter::Save() const {
  Bytes archive(GetArchiveSize());
  Write(archive);
  return archive;
}

CGlobalBlock ZipWriter::SaveToBlock() const {
  CGlobalBlock block(platform::AllocateBlock(GetArchiveSize()));
  if (!block) ThrowError(ErrorCode::kOutOfMemory);
  Write(LockedBlock(block.Handle()).Writable());
  return block;
}

}  // namespace nq

#include "package/zip_writer.h"

#include <algorithm>
#include <utility>

#include "core/error.h"
#include "core/numbers.h"
#include "core/text.h"
#include "package/deflate.h"

namespace nq {

void ZipWriter::AddPart(std::u16string_view name, ByteView content) {
  if (name.starts_with(u'/')) name.remove_prefix(1);
  std::string key = ToUtf8(name);
  if (key.empty() || entries_.contains(key)) ThrowError(ErrorCode::kFailure);

  Entry entry;
  entry.fields.nameLength = Narrow<uint16_t>(key.size());
  entry.fields.size = Narrow<uint32_t>(content.size());
  if (!content.empty()) {
    entry.data = Deflate(content);
    entry.fields.method = zip::Method::kDeflated;
    entry.fields.compressedSize = Narrow<uint32_t>(entry.data.size());
    entry.fields.crc = Crc32(content);
  }
  entries_.emplace(std::move(key), std::move(entry));
}

size_t ZipWriter::GetArchiveSize() const {
  if (entries_.empty()) ThrowError(ErrorCode::kFailure);
  uint64_t size = zip::EndRecord::kSize;
  for (const auto& [name, entry] : entries_) {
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

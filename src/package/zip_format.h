// The three records of a ZIP archive.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/bytes.h"

namespace nq::zip {

enum class Method : uint16_t { kStored = 0, kDeflated = 8 };

constexpr uint16_t kVersion10 = 10;
constexpr uint16_t kVersion20 = 20;

/// Stands where the next central record would, and ends the directory.
constexpr uint32_t kDigitalSignature = 0x05054B50;

/// What a local header and a central record have in common. Time stamps are written as 0 and never read.
struct EntryFields {
  static constexpr uint16_t kDataDescriptorFlag = 0x0008;

  uint16_t versionNeeded = kVersion20;
  uint16_t flags = 0;
  Method method = Method::kStored;
  uint32_t crc = 0;
  uint32_t compressedSize = 0;
  uint32_t size = 0;
  uint16_t nameLength = 0;
  uint16_t extraLength = 0;

  /// The checksum and the sizes follow the data, and the local header holds zeros.
  bool HasDataDescriptor() const { return (flags & kDataDescriptorFlag) != 0; }
};

/// Followed by the name, the extra field and the data.
struct LocalHeader : EntryFields {
  static constexpr uint32_t kSignature = 0x04034B50;
  static constexpr size_t kSize = 30;

  static LocalHeader Read(ByteReader& in);
  void Write(ByteWriter& out) const;
};

/// Followed by the name, the extra field and the comment.
struct CentralRecord : EntryFields {
  static constexpr uint32_t kSignature = 0x02014B50;
  static constexpr size_t kSize = 46;
  static constexpr uint32_t kArchiveAttribute = 0x20;

  uint16_t commentLength = 0;
  uint32_t externalAttributes = 0;
  uint32_t localHeaderOffset = 0;

  size_t TotalSize() const { return kSize + nameLength + extraLength + commentLength; }

  static CentralRecord Read(ByteReader& in);
  void Write(ByteWriter& out) const;
};

struct EndRecord {
  static constexpr uint32_t kSignature = 0x06054B50;
  static constexpr size_t kSize = 22;

  uint16_t disk = 0;
  uint16_t directoryDisk = 0;
  uint16_t entryCount = 0;
  uint32_t directorySize = 0;
  uint32_t directoryOffset = 0;

  static EndRecord Read(ByteReader& in);
  void Write(ByteWriter& out) const;
};

}  // namespace nq::zip

// Reads a ZIP archive that lies whole in memory. Single disk only: no ZIP64, no encryption.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>

#include "core/bytes.h"
#include "package/zip_format.h"

namespace nq {

/// One entry of an archive. It points into the archive's bytes and is inflated only on demand.
class Part {
 public:
  Part(const zip::CentralRecord& central, const zip::LocalHeader& local, std::optional<ByteView> data);

  /// The size that the directory claims for the inflated bytes.
  uint32_t Size() const { return central_.size; }

  /// The inflated bytes, or nothing when the entry is damaged or packed in a way that is not supported.
  std::optional<Bytes> TryGetData() const;

  /// The same, but such an entry makes the input unreadable.
  Bytes GetData() const;

  /// The inflated bytes into memory of Size() bytes, which is undefined when the entry is damaged.
  bool TryGetDataInto(std::span<uint8_t> out) const;

  /// The first `count` bytes (all of a shorter entry) of what TryGetData would give, and nothing when it
  /// would give nothing. The rest is inflated to be checked, and not kept.
  std::optional<Bytes> TryGetHead(size_t count) const;
  /// What TryGetData would give, a piece at a time; false, after any number of pieces, where it gives
  /// nothing.
  bool TryGetPieces(const ByteSink& sink) const;

  /// The same without the check: only the head is inflated, and the entry may yet prove damaged.
  std::optional<Bytes> PeekHead(size_t count) const;

 private:
  zip::EntryFields central_;
  uint32_t expectedCrc_;
  uint32_t expectedSize_;

  bool IsSupported() const;

  std::optional<ByteView> data_;  // nothing when it would run past the archive
};

class ZipPackage {
 public:
  /// Nothing when `bytes` hold no archive. They must outlive the result. An archive whose local headers name
  /// an entry otherwise than its directory does, or that names two entries alike, is unreadable.
  static std::optional<ZipPackage> Open(ByteView bytes);

  /// Names match exactly, but for one leading "/". Null when there is no such entry.
  const Part* GetPart(std::u16string_view name) const;

  /// By name, as stored.
  const std::unordered_map<std::string_view, Part>& Entries() const { return entries_; }

 private:
  void AddEntry(ByteView archive, const zip::CentralRecord& central, std::string_view centralName);

  std::unordered_map<std::string_view, Part> entries_;
};

}  // namespace nq

/*
 * Reads a file whole into a filter block, and replaces a file whole from bytes. An ordinary target
 * is written through a draft beside it that is then renamed over it, so a failed write leaves the
 * old content in place. Devices and pipes are written to directly. Errors become Failure
 * exceptions that carry a status and the file's name.
 */
#include "files.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>

#include "system.h"

namespace qvhost {
namespace {

namespace fs = std::filesystem;

// A path built from char8_t text is taken as UTF-8 on each platform; a narrow string would be read
// in the system's encoding on Windows.
fs::path PathOf(const std::string& name) { return std::u8string(name.begin(), name.end()); }

// Streams need not set errno, so EIO stands in for zero, which would otherwise read as success.
std::error_code LastError() { return {errno != 0 ? errno : EIO, std::generic_category()}; }

std::error_code WriteBytes(const fs::path& path, std::span<const uint8_t> bytes) {
  errno = 0;
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so the stream is tested only after it; a full disk may show up
  // just here.
  out.close();
  return out ? std::error_code() : LastError();
}

std::error_code WriteBesideAndRename(const fs::path& target, std::span<const uint8_t> bytes) {
  // The draft lies in the target's directory, which keeps the rename within one file system.
  const fs::path draft = fs::path(target).concat("." + std::to_string(std::random_device()()) + ".tmp");
  std::error_code error = WriteBytes(draft, bytes);
  std::error_code ignored;
  // The rename puts a new file in place of the old one, so the old permissions are copied first.
  if (const fs::file_status old = fs::status(target, ignored); fs::exists(old))
    fs::permissions(draft, old.permissions(), ignored);
  if (!error) fs::rename(draft, target, error);
  if (error) fs::remove(draft, ignored);
  return error;
}

/// Renaming over it would replace even a file that its owner has made read-only, or one that is another's.
bool IsReadOnly(const fs::path& path) {
  constexpr fs::perms kWritable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  std::error_code ignored;
  // Root passes the access test even without write bits, so the bits are tested separately.
  return (fs::status(path, ignored).permissions() & kWritable) == fs::perms::none || !MayChangeFile(path);
}

}  // namespace

Block ReadWholeFile(const std::string& name) {
  std::error_code error;
  const uintmax_t size = fs::file_size(PathOf(name), error);
  if (error) throw Failure(QV_UNREADABLE, "cannot read " + name + ": " + error.message());
  if (size == 0) throw Failure(QV_INVALID_INPUT, name + ": the file is empty");

  Block block(AllocateBlock(size));
  if (!block) throw std::bad_alloc();
  errno = 0;
  std::ifstream in(PathOf(name), std::ios::binary);
  // A file that has shrunk since its size was taken gives a short read, which sets the stream's
  // fail state.
  in.read(reinterpret_cast<char*>(BlockBytes(block.get()).data()), static_cast<std::streamsize>(size));
  if (!in) throw Failure(QV_UNREADABLE, "cannot read " + name + ": " + LastError().message());
  return block;
}

void ReplaceWholeFile(const std::string& name, std::span<const uint8_t> bytes) {
  std::error_code error;
  fs::path target = PathOf(name);
  const fs::file_status status = fs::status(target, error);
  // A device or a pipe is written to, not replaced; a link is followed.
  const bool isSpecial = fs::exists(status) && !fs::is_regular_file(status);
  // Without this the rename would replace the link itself and leave its target unchanged.
  if (fs::is_regular_file(status) && fs::is_symlink(target, error)) target = fs::canonical(target);
  if (fs::is_regular_file(status) && IsReadOnly(target))
    throw Failure(QV_UNWRITABLE, "cannot write " + name + ": the file is read-only");
  error = isSpecial ? WriteBytes(target, bytes) : WriteBesideAndRename(target, bytes);
  if (error) throw Failure(QV_UNWRITABLE, "cannot write " + name + ": " + error.message());
}

}  // namespace qvhost

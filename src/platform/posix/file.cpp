#include "platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

namespace nq::platform {
namespace {

template <class Byte, class Transfer>
bool TransferFully(FileHandle file, std::span<Byte> bytes, Transfer transfer) {
  while (!bytes.empty()) {
    const ssize_t count = transfer(static_cast<int>(file), bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    bytes = bytes.subspan(count);
  }
  return true;
}

}  // namespace

std::optional<uint64_t> RemainingFileSize(FileHandle file) {
  struct stat status {};
  const off_t position = lseek(static_cast<int>(file), 0, SEEK_CUR);
  if (position < 0 || fstat(static_cast<int>(file), &status) != 0) return std::nullopt;
  return status.st_size > position ? status.st_size - position : 0;
}

bool ReadFileFully(FileHandle file, std::span<uint8_t> buffer) { return TransferFully(file, buffer, read); }
bool WriteFileFully(FileHandle file, std::span<const uint8_t> bytes) {
  return TransferFully(file, bytes, write);
}

bool ReserveFileSpace(FileHandle file, uint64_t count) {
  const off_t position = lseek(static_cast<int>(file), 0, SEEK_CUR);
  if (position < 0 || count == 0) return true;
  if (count > static_cast<uint64_t>(std::numeric_limits<off_t>::max() - position)) return false;
  // Keeping the size leaves the file as it was should the writing still fail.
  if (fallocate(static_cast<int>(file), FALLOC_FL_KEEP_SIZE, position, static_cast<off_t>(count)) == 0)
    return true;
  return errno != ENOSPC && errno != EDQUOT && errno != EFBIG;
}

bool CutFile(FileHandle file) {
  const off_t position = lseek(static_cast<int>(file), 0, SEEK_CUR);
  return position >= 0 && ftruncate(static_cast<int>(file), position) == 0;
}

bool AppendsAlways(FileHandle file) {
  const int flags = fcntl(static_cast<int>(file), F_GETFL);
  return flags >= 0 && (flags & O_APPEND) != 0;
}

}  // namespace nq::platform

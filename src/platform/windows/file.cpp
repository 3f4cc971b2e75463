#include "platform/file.h"

#include <algorithm>

#include "platform/windows/win32.h"
// This needs the one above.
#include <winternl.h>

namespace nq::platform {
namespace {

HANDLE AsHandle(FileHandle file) { return reinterpret_cast<HANDLE>(file); }

template <class Byte, class Transfer>
bool TransferFully(FileHandle file, std::span<Byte> bytes, Transfer transfer) {
  while (!bytes.empty()) {
    const auto wanted = static_cast<DWORD>(std::min<size_t>(bytes.size(), MAXDWORD));
    DWORD count = 0;
    if (!transfer(AsHandle(file), bytes.data(), wanted, &count, nullptr) || count != wanted) return false;
    bytes = bytes.subspan(count);
  }
  return true;
}

}  // namespace

std::optional<uint64_t> RemainingFileSize(FileHandle file) {
  LARGE_INTEGER position;
  LARGE_INTEGER size;
  if (!SetFilePointerEx(AsHandle(file), {}, &position, FILE_CURRENT) || !GetFileSizeEx(AsHandle(file), &size))
    return std::nullopt;
  return std::max<int64_t>(size.QuadPart - position.QuadPart, 0);
}

bool ReadFileFully(FileHandle file, std::span<uint8_t> buffer) {
  return TransferFully(file, buffer, ReadFile);
}
bool WriteFileFully(FileHandle file, std::span<const uint8_t> bytes) {
  return TransferFully(file, bytes, WriteFile);
}
bool ReserveFileSpace(FileHandle file, uint64_t count) {
  LARGE_INTEGER position;
  LARGE_INTEGER size;
  if (!SetFilePointerEx(AsHandle(file), {}, &position, FILE_CURRENT) || !GetFileSizeEx(AsHandle(file), &size))
    return true;
  if (count > static_cast<uint64_t>(MAXLONGLONG - position.QuadPart)) return false;
  LARGE_INTEGER end{.QuadPart = position.QuadPart + static_cast<LONGLONG>(count)};
  if (end.QuadPart <= size.QuadPart) return true;
  // Extending the file takes its space; what it held stays where it was.
  if (!SetFilePointerEx(AsHandle(file), end, nullptr, FILE_BEGIN)) return true;
  const bool extended = SetEndOfFile(AsHandle(file));
  const DWORD error = GetLastError();
  SetFilePointerEx(AsHandle(file), position, nullptr, FILE_BEGIN);
  return extended || (error != ERROR_DISK_FULL && error != ERROR_HANDLE_DISK_FULL);
}

bool CutFile(FileHandle file) { return SetEndOfFile(AsHandle(file)); }

bool AppendsAlways(FileHandle file) {
  PUBLIC_OBJECT_BASIC_INFORMATION handle{};
  if (NtQueryObject(AsHandle(file), ObjectBasicInformation, &handle, sizeof handle, nullptr) != 0)
    return false;
  return (handle.GrantedAccess & FILE_APPEND_DATA) != 0 && (handle.GrantedAccess & FILE_WRITE_DATA) == 0;
}

}  // namespace nq::platform

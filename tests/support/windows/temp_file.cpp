/*
 * Reaches the system handle beneath the stdio stream. That handle belongs to the stream, while the
 * appending one is opened separately and needs its own CloseHandle.
 */
#include "support/temp_file.h"

#include <io.h>

#include "platform/windows/win32.h"

namespace nq::test {

TempFile::~TempFile() {
  if (appending_ != QV_NO_FILE) CloseHandle(reinterpret_cast<HANDLE>(appending_));
  std::fclose(file_);
}

QV_File TempFile::Handle() const { return _get_osfhandle(_fileno(file_)); }

QV_File TempFile::AppendingHandle() {
  constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  // With the right to append but not to write data, the system puts what is written at the end of
  // the file.
  const HANDLE appending = ReOpenFile(reinterpret_cast<HANDLE>(Handle()), FILE_APPEND_DATA, kShareAll, 0);
  if (appending != INVALID_HANDLE_VALUE) appending_ = reinterpret_cast<QV_File>(appending);
  return appending_;
}

}  // namespace nq::test

/*
 * Hands out the descriptor beneath the stdio stream, which goes on owning it, so fclose is the one
 * close needed.
 */
#include "support/temp_file.h"

#include <fcntl.h>

namespace nq::test {

TempFile::~TempFile() { std::fclose(file_); }

QV_File TempFile::Handle() const { return fileno(file_); }

QV_File TempFile::AppendingHandle() {
  appending_ = fileno(file_);
  // The flag belongs to the open file, so writes through Handle() append from then on too.
  fcntl(fileno(file_), F_SETFL, fcntl(fileno(file_), F_GETFL) | O_APPEND);
  return appending_;
}

}  // namespace nq::test

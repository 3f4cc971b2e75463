// A file for the entry points to read or write, which is gone when the test ends.
#pragma once

#include <cstdio>

#include "core/bytes.h"
#include "qvdocx/qvdocx.h"

namespace nq::test {

class TempFile {
 public:
  /// The file stands at `position`.
  TempFile(ByteView content, int position) : file_(std::tmpfile()) {
    std::setvbuf(file_, nullptr, _IONBF, 0);
    std::fwrite(content.data(), 1, content.size(), file_);
    std::fseek(file_, position, SEEK_SET);
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile();

  QV_File Handle() const;
  /// A handle to the same file that writes only at its end, wherever the position stands.
  QV_File AppendingHandle();

  /// Leaves the file at its end.
  Bytes Content() const {
    std::fseek(file_, 0, SEEK_END);
    Bytes content(static_cast<size_t>(std::ftell(file_)));
    std::rewind(file_);
    content.resize(std::fread(content.data(), 1, content.size(), file_));
    return content;
  }

 private:
  std::FILE* file_;
  QV_File appending_ = QV_NO_FILE;
};

}  // namespace nq::test

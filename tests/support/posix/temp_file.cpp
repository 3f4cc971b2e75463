#include "support/temp_file.h"

namespace nq::test {

QV_File TempFile::Handle() const { return fileno(file_); }

}  // namespace nq::test

#include "support/temp_file.h"

#include <io.h>

namespace nq::test {

QV_File TempFile::Handle() const { return _get_osfhandle(_fileno(file_)); }

}  // namespace nq::test

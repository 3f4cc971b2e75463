#include "core/version.h"

namespace nq {

FileVersion ReadOwnFileVersion() { return {QV_FILE_VERSION}; }

}  // namespace nq

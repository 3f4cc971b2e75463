// Enhanced metafiles, and their conversion to the Windows metafiles that the host shows.
#pragma once

#include <optional>

#include "core/bytes.h"

namespace nq {

bool IsEmf(ByteView bytes);

/// A metafile without placeable header, or nothing when `emf` is none.
std::optional<Bytes> EmfToWmf(ByteView emf);

}  // namespace nq

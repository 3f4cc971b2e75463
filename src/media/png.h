// PNG images, and their conversion to the Windows metafiles that the host shows.
#pragma once

#include <optional>

#include "core/bytes.h"

namespace nq {

bool HasPngSignature(ByteView bytes);

/// A metafile without placeable header that draws the image without its transparency. Nothing for a damaged
/// image, or one too large for a metafile.
std::optional<Bytes> ConvertPngToMetafile(ByteView png);

}  // namespace nq

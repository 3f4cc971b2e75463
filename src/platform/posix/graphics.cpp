#include "platform/graphics.h"

namespace nq::platform {

std::optional<std::vector<uint8_t>> ConvertEnhancedMetafile(std::span<const uint8_t>) { return std::nullopt; }

std::u16string FindProgId(const std::array<uint8_t, 16>&) { return {}; }

}  // namespace nq::platform

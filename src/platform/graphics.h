// What only Windows can tell about pictures and embedded objects. Elsewhere there is no answer.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace nq::platform {

/// An enhanced metafile drawn again with the records of a Windows metafile.
std::optional<std::vector<uint8_t>> ConvertEnhancedMetafile(std::span<const uint8_t> emf);

/// The ProgID under which a class is registered, or empty.
std::u16string FindProgId(const std::array<uint8_t, 16>& classId);

}  // namespace nq::platform

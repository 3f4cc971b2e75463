// The delimited text in which the host keeps a document's protection. It holds the legacy key: never log it.
#pragma once

#include <optional>
#include <string_view>

#include "core/global_block.h"
#include "protection/protection.h"

namespace nq {

/// Nothing when the markers are missing or out of order; a malformed field keeps its default.
std::optional<CDocProtection> ParsePermissionString(std::u16string_view text);
SecretText WritePermissionString(const CDocProtection& record);
CGlobalBlock PermissionStringToGlobal(const CDocProtection& record);

}  // namespace nq

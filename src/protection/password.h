// Passwords: the legacy key of ECMA-376, and the salted, iterated hash made from it.
#pragma once

#include <string_view>

#include "protection/protection.h"

namespace nq {

/// Only the first 15 characters count. 0 for an empty password.
uint32_t LegacyPasswordKey(std::u16string_view password);

/// Gives the record a new salt and the SHA-512 hash of its legacy key.
void CreatePasswordHash(CDocProtection& record);

/// A complete record for the password; for an empty one, a record of defaults.
CDocProtection ProtectionFromPassword(std::u16string_view password);

bool VerifyProtectionPassword(const CDocProtection& record, std::u16string_view password);

}  // namespace nq

// The hash algorithms that a protected document may name.
#pragma once

#include <optional>
#include <string_view>

#include "platform/crypto.h"
#include "protection/protection.h"

namespace nq {

struct HashAlgorithm {
  std::u16string_view name;
  uint32_t sid;  ///< The value of w:cryptAlgorithmSid; 0 when it has none.
  std::optional<CryptProviderType> providerType;
  size_t hashLength;
  std::optional<platform::HashFunction> function;  ///< None for an algorithm that cannot be computed here.
};

// Null when there is none.
const HashAlgorithm* FindHashAlgorithm(std::u16string_view name);
const HashAlgorithm* FindHashAlgorithmBySid(uint32_t sid);

}  // namespace nq

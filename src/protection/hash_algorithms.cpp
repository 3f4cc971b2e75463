#include "protection/hash_algorithms.h"

namespace nq {
namespace {

using platform::HashFunction;

constexpr HashAlgorithm kHashAlgorithms[] = {
    {u"HMAC", 9, {}, 0, {}},
    {u"MAC", 5, {}, 0, {}},
    {u"MD2", 1, CryptProviderType::rsaFull, 16, HashFunction::kMd2},
    {u"MD4", 2, CryptProviderType::rsaFull, 16, HashFunction::kMd4},
    {u"MD5", 3, CryptProviderType::rsaFull, 16, HashFunction::kMd5},
    {u"RIPEMD-128", 6, {}, 16, {}},
    {u"RIPEMD-160", 7, {}, 20, {}},
    {u"SHA-1", 4, CryptProviderType::rsaFull, 20, HashFunction::kSha1},
    {u"SHA-256", 12, CryptProviderType::rsaAES, 32, HashFunction::kSha256},
    {u"SHA-384", 13, CryptProviderType::rsaAES, 48, HashFunction::kSha384},
    {u"SHA-512", 14, CryptProviderType::rsaAES, 64, HashFunction::kSha512},
    {u"WHIRLPOOL", 0, {}, 64, {}},
};

}  // namespace

const HashAlgorithm* FindHashAlgorithm(std::u16string_view name) {
  for (const HashAlgorithm& algorithm : kHashAlgorithms) {
    if (algorithm.name == name) return &algorithm;
  }
  return nullptr;
}

const HashAlgorithm* FindHashAlgorithmBySid(uint32_t sid) {
  for (const HashAlgorithm& algorithm : kHashAlgorithms) {
    if (sid != 0 && algorithm.sid == sid) return &algorithm;
  }
  return nullptr;
}

}  // namespace nq

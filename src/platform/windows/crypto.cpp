#include "platform/crypto.h"

#include "platform/windows/win32.h"

namespace nq::platform {

class CryptProvider {
 public:
  explicit CryptProvider(DWORD type) {
    if (!CryptAcquireContextW(&handle_, nullptr, nullptr, type, CRYPT_VERIFYCONTEXT)) handle_ = 0;
  }
  CryptProvider(const CryptProvider&) = delete;
  CryptProvider& operator=(const CryptProvider&) = delete;
  ~CryptProvider() {
    if (handle_) CryptReleaseContext(handle_, 0);
  }

  /// 0 when the provider could not be had.
  HCRYPTPROV Handle() const { return handle_; }

 private:
  HCRYPTPROV handle_ = 0;
};

struct CryptAlgorithm {
  DWORD providerType;
  ALG_ID id;
};

namespace {

CryptAlgorithm AlgorithmOf(HashFunction function) {
  switch (function) {
    case HashFunction::kMd2: return {PROV_RSA_FULL, CALG_MD2};
    case HashFunction::kMd4: return {PROV_RSA_FULL, CALG_MD4};
    case HashFunction::kMd5: return {PROV_RSA_FULL, CALG_MD5};
    case HashFunction::kSha1: return {PROV_RSA_FULL, CALG_SHA1};
    case HashFunction::kSha256: return {PROV_RSA_AES, CALG_SHA_256};
    case HashFunction::kSha384: return {PROV_RSA_AES, CALG_SHA_384};
    case HashFunction::kSha512: break;
  }
  return {PROV_RSA_AES, CALG_SHA_512};
}

}  // namespace

struct Hasher::State {
  CryptAlgorithm algorithm;
  CryptProvider provider{algorithm.providerType};
};

Hasher::Hasher(HashFunction function) : state_(new State{AlgorithmOf(function)}) {}
Hasher::~Hasher() = default;

bool Hasher::CryptHash(std::span<const uint8_t> input, std::span<uint8_t> digest) {
  const HCRYPTPROV provider = state_->provider.Handle();
  HCRYPTHASH hash = 0;
  if (!provider || input.size() > MAXDWORD || !CryptCreateHash(provider, state_->algorithm.id, 0, 0, &hash))
    return false;
  auto length = static_cast<DWORD>(digest.size());
  const bool done = CryptHashData(hash, input.data(), static_cast<DWORD>(input.size()), 0) &&
                    CryptGetHashParam(hash, HP_HASHVAL, digest.data(), &length, 0);
  CryptDestroyHash(hash);
  return done && length == digest.size();
}

bool GetRandomBytes(std::span<uint8_t> buffer) {
  const auto count = static_cast<DWORD>(buffer.size());
  if (RtlGenRandom(buffer.data(), count)) return true;
  const CryptProvider provider(PROV_RSA_FULL);
  return provider.Handle() && CryptGenRandom(provider.Handle(), count, buffer.data());
}

}  // namespace nq::platform

// Hashes and random bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace nq::platform {

enum class HashFunction { kMd2, kMd4, kMd5, kSha1, kSha256, kSha384, kSha512 };

/// Set up once and used for many rounds.
class Hasher {
 public:
  explicit Hasher(HashFunction function);
  ~Hasher();

  /// `digest` has exactly the function's length, and may overlap `input`.
  bool CryptHash(std::span<const uint8_t> input, std::span<uint8_t> digest);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

bool GetRandomBytes(std::span<uint8_t> buffer);

}  // namespace nq::platform

/*
 * Hashes through Nettle's descriptors, which give each function's context size, digest size and
 * routines. A Hasher picks its descriptor once and reuses one context buffer for all rounds,
 * wiping it at the end.
 */
#include "platform/crypto.h"

#include <nettle/nettle-meta.h>
#include <sys/random.h>

#include <cerrno>
#include <vector>

#include "platform/memory.h"

namespace nq::platform {
namespace {

const nettle_hash& NettleHash(HashFunction function) {
  switch (function) {
    case HashFunction::kMd2: return nettle_md2;
    case HashFunction::kMd4: return nettle_md4;
    case HashFunction::kMd5: return nettle_md5;
    case HashFunction::kSha1: return nettle_sha1;
    case HashFunction::kSha256: return nettle_sha256;
    case HashFunction::kSha384: return nettle_sha384;
    case HashFunction::kSha512: break;
  }
  return nettle_sha512;
}

}  // namespace

struct Hasher::State {
  const nettle_hash& hash;
  // Must stay below hash, whose context_size its initialiser reads.
  std::vector<uint8_t> context = std::vector<uint8_t>(hash.context_size);
};

Hasher::Hasher(HashFunction function) : state_(new State{NettleHash(function)}) {}

Hasher::~Hasher() { WipeMemory(state_->context.data(), state_->context.size()); }

bool Hasher::CryptHash(std::span<const uint8_t> input, std::span<uint8_t> digest) {
  const nettle_hash& hash = state_->hash;
  if (digest.size() != hash.digest_size) return false;
  // Starting afresh here keeps one round's state out of the next.
  hash.init(state_->context.data());
  hash.update(state_->context.data(), input.size(), input.data());
  hash.digest(state_->context.data(), digest.size(), digest.data());
  return true;
}

bool GetRandomBytes(std::span<uint8_t> buffer) {
  while (!buffer.empty()) {
    // getrandom may fill only part of the buffer, so the loop goes on with the rest; a call
    // interrupted by a signal is repeated.
    const ssize_t count = getrandom(buffer.data(), buffer.size(), 0);
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) buffer = buffer.subspan(count);
  }
  return true;
}

}  // namespace nq::platform

#include "protection/password.h"

#include <algorithm>

#include "core/bytes.h"
#include "core/escapes.h"
#include "core/reversed.h"
#include "protection/hash_algorithms.h"

namespace nq {
namespace {

constexpr size_t kKeyCharacters = 15;
constexpr size_t kSaltLength = 16;
constexpr uint32_t kSpinCount = 100'000;
/// The count comes from the document, and a larger one would keep the host waiting for minutes.
constexpr uint32_t kMaxSpinCount = 10'000'000;

// The standard prints the key's high word as two tables. Both are steps of one CRC-16 register.
constexpr uint16_t kKeyPolynomial = 0x1021;
constexpr uint16_t kLowWordMask = 0xCE4B;

uint16_t StepRegister(uint16_t value) {
  return static_cast<uint16_t>(value << 1 ^ (value & 0x8000 ? kKeyPolynomial : 0));
}
uint16_t RotateLeft15(uint16_t value) { return (value << 1 & 0x7FFF) | (value >> 14 & 1); }

/// Empty when the record's algorithm cannot be computed.
SecretBytes HashSaltedWithSpin(const CDocProtection& record, ByteView data) {
  if (!record.algorithm || !record.algorithm->function || record.spinCount > kMaxSpinCount) return {};
  const size_t length = record.algorithm->hashLength;
  platform::Hasher hasher(*record.algorithm->function);

  SecretBytes salted = record.saltBytes;
  salted.insert(salted.end(), data.begin(), data.end());
  SecretBytes hashAndRound(length + sizeof(uint32_t));
  const std::span<uint8_t> hash(hashAndRound.data(), length);
  if (!hasher.CryptHash(salted, hash)) return {};
  for (uint32_t round = 0; round < record.spinCount; ++round) {
    std::memcpy(&hashAndRound[length], &round, sizeof(round));
    if (!hasher.CryptHash(hashAndRound, hash)) return {};
  }
  hashAndRound.resize(length);
  return hashAndRound;
}

/// What is hashed is the key's text: its bytes in hexadecimal, the lowest first.
SecretBytes HashLegacyKey(const CDocProtection& record, uint32_t key) {
  constexpr std::u16string_view kDigits = u"0123456789ABCDEF";
  SecretText text;
  for (size_t byte = 0; byte < sizeof(key); ++byte, key >>= 8) {
    text.Append(kDigits.substr(key >> 4 & 0xF, 1));
    text.Append(kDigits.substr(key & 0xF, 1));
  }
  return HashSaltedWithSpin(record, AsBytes(text.View()));
}

bool EqualInConstantTime(ByteView a, ByteView b) {
  if (a.empty() || a.size() != b.size()) return false;
  volatile uint8_t difference = 0;
  for (size_t i = 0; i < a.size(); ++i) difference = difference | (a[i] ^ b[i]);
  return difference == 0;
}

SecretText ToSecretBase64(ByteView bytes) {
  std::u16string text = Base64Encode(bytes);
  SecretText secret(text);
  platform::WipeMemory(text.data(), text.size() * sizeof(char16_t));
  return secret;
}

}  // namespace

uint32_t LegacyPasswordKey(std::u16string_view password) {
  password = password.substr(0, kKeyCharacters);
  if (password.empty()) return 0;

  uint16_t initial = 0xFFFF;
  uint16_t matrixEntry = kKeyPolynomial;
  uint16_t high = 0;
  uint16_t low = 0;
  for (const char16_t c : Reversed(password)) {
    const uint8_t byte = (c & 0xFF) != 0 ? c & 0xFF : c >> 8;
    for (int bit = 0; bit < 8; ++bit) {
      if (bit < 7 && (byte >> bit & 1) != 0) high ^= matrixEntry;
      matrixEntry = StepRegister(matrixEntry);
      initial = StepRegister(initial);
    }
    low = RotateLeft15(low) ^ byte;
  }
  low = RotateLeft15(low) ^ static_cast<uint16_t>(password.size()) ^ kLowWordMask;
  return static_cast<uint32_t>(high ^ initial) << 16 | low;
}

void CreatePasswordHash(CDocProtection& record) {
  SecretBytes salt(kSaltLength);
  if (!platform::GetRandomBytes(salt)) ThrowError(ErrorCode::kFailure);
  record.SetSaltValue(ToSecretBase64(salt).View());
  record.spinCount = kSpinCount;
  record.SetAlgorithmName(u"SHA-512");

  const SecretBytes hash = HashLegacyKey(record, record.legacyKey);
  if (hash.empty()) ThrowError(ErrorCode::kFailure);
  record.SetHashValue(ToSecretBase64(hash).View());
  record.hashFromLegacyKey = true;
}

CDocProtection ProtectionFromPassword(std::u16string_view password) {
  CDocProtection record;
  if (password.empty()) return record;
  record.legacyKey = LegacyPasswordKey(password);
  CreatePasswordHash(record);
  NormalizeProtection(record);
  return record;
}

bool VerifyProtectionPassword(const CDocProtection& record, std::u16string_view password) {
  const uint32_t key = LegacyPasswordKey(password);
  if (key != 0 && key == record.legacyKey) return true;
  // A record that names an algorithm claims a hash, even one whose bytes are missing.
  const bool claimsHash = !record.hashBytes.empty() || (record.algorithm && record.algorithm->hashLength > 0);
  if (!claimsHash) return record.legacyKey == 0;
  if (password.empty()) return false;

  if (key != 0) {
    if (record.legacyKey != 0 && record.hashFromLegacyKey) return false;
    if (EqualInConstantTime(HashLegacyKey(record, key), record.hashBytes)) return true;
  }
  return EqualInConstantTime(HashSaltedWithSpin(record, AsBytes(password)), record.hashBytes);
}

}  // namespace nq

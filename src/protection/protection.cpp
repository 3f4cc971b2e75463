#include "protection/protection.h"

#include <algorithm>

#include "core/escapes.h"
#include "core/numbers.h"
#include "protection/hash_algorithms.h"
#include "protection/password.h"
#include "protection/permission_string.h"

namespace nq {
namespace {

// CryptoAPI's provider types, and the fields of its algorithm identifiers.
constexpr uint32_t kRsaFullProvider = 1;
constexpr uint32_t kRsaAesProvider = 24;
constexpr uint32_t kAlgIdClassMask = 0xE000;
constexpr uint32_t kAlgIdHashClass = 0x8000;
constexpr uint32_t kAlgIdTypeMask = 0x1E00;
constexpr uint32_t kAlgIdSidMask = 0x1FF;

SecretBytes DecodeSecret(std::u16string_view base64) {
  Bytes bytes = Base64Decode(base64);
  SecretBytes secret(bytes.begin(), bytes.end());
  platform::WipeMemory(bytes.data(), bytes.size());
  return secret;
}

SecretText HexNumberOrEmpty(std::u16string_view text) {
  return ParseHexValue(text, 8) ? SecretText(text) : SecretText();
}

/// Whether cryptAlgorithmSid means what the standard says, and not something of a provider's own.
bool HasStandardSid(const CDocProtection& record) {
  constexpr uint32_t kNoAlgId = 0xFFFFFFFF;
  return ParseHexValue(record.algIdExt.View(), 8).value_or(kNoAlgId) == kNoAlgId &&
         record.cryptAlgorithmClass == CryptAlgorithmClass::hash &&
         record.cryptAlgorithmType == CryptAlgorithmType::typeAny;
}

void ResolveAlgorithm(CDocProtection& record) {
  if (record.algorithm || !HasStandardSid(record)) return;
  if (const HashAlgorithm* named = FindHashAlgorithmBySid(record.cryptAlgorithmSid)) {
    record.SetAlgorithmName(named->name);
  } else if (record.hashValue.Empty() && record.legacyKey != 0) {
    CreatePasswordHash(record);
  }
}

}  // namespace

void CDocProtection::SetAttribute(At name, std::u16string_view value) {
  switch (name) {
    case At::edit: edit = ParseName<EditMode>(value).value_or(EditMode::none); break;
    case At::enforcement: enforcement = OnOffToBool(value).value_or(true); break;
    case At::formatting: formatting = OnOffToBool(value).value_or(true); break;
    case At::algorithmName: SetAlgorithmName(value); break;
    case At::hash:
    case At::hashValue: SetHashValue(value); break;
    case At::salt:
    case At::saltValue: SetSaltValue(value); break;
    case At::cryptSpinCount:
    case At::spinCount: spinCount = std::max(ParseInt32(value).value_or(0), 0); break;
    case At::cryptProviderType: cryptProviderType = ParseName<CryptProviderType>(value); break;
    case At::cryptAlgorithmClass: cryptAlgorithmClass = ParseName<CryptAlgorithmClass>(value); break;
    case At::cryptAlgorithmType: cryptAlgorithmType = ParseName<CryptAlgorithmType>(value); break;
    case At::cryptAlgorithmSid: SetCryptAlgorithmSid(ParseUInt32(value).value_or(0)); break;
    case At::cryptProvider: cryptProvider = SecretText(value); break;
    case At::algIdExt: algIdExt = HexNumberOrEmpty(value); break;
    case At::algIdExtSource: algIdExtSource = SecretText(value); break;
    case At::cryptProviderTypeExt: cryptProviderTypeExt = HexNumberOrEmpty(value); break;
    case At::cryptProviderTypeExtSource: cryptProviderTypeExtSource = SecretText(value); break;
    default: break;
  }
}

void CDocProtection::SetAlgorithmName(std::u16string_view name) {
  algorithmName = SecretText(name);
  algorithm = FindHashAlgorithm(name);
}

void CDocProtection::SetHashValue(std::u16string_view base64) {
  hashValue = SecretText(base64);
  hashBytes = DecodeSecret(base64);
}

void CDocProtection::SetSaltValue(std::u16string_view base64) {
  saltValue = SecretText(base64);
  saltBytes = DecodeSecret(base64);
}

void CDocProtection::SetCryptAlgorithmSid(uint32_t sid) {
  cryptAlgorithmSid = FindHashAlgorithmBySid(sid) ? sid : 0;
}

void CDocProtection::SetProviderType(uint32_t type) {
  providerType = type;
  if (cryptProviderType) return;
  if (type == kRsaFullProvider) cryptProviderType = CryptProviderType::rsaFull;
  if (type == kRsaAesProvider) cryptProviderType = CryptProviderType::rsaAES;
}

void CDocProtection::SetAlgId(uint32_t id) {
  algId = id;
  if (!cryptAlgorithmClass && (id & kAlgIdClassMask) == kAlgIdHashClass)
    cryptAlgorithmClass = CryptAlgorithmClass::hash;
  if (!cryptAlgorithmType && (id & kAlgIdTypeMask) == 0) cryptAlgorithmType = CryptAlgorithmType::typeAny;
  if (cryptAlgorithmSid == 0) SetCryptAlgorithmSid(id & kAlgIdSidMask);
}

void NormalizeProtection(CDocProtection& record) {
  ResolveAlgorithm(record);
  if (record.algorithm) {
    if (!record.cryptProviderType) record.cryptProviderType = record.algorithm->providerType;
    if (record.cryptAlgorithmSid == 0) record.cryptAlgorithmSid = record.algorithm->sid;
  }
  if (record.providerType == 0 && record.cryptProviderTypeExt.Empty()) {
    if (record.cryptProviderType == CryptProviderType::rsaAES) record.providerType = kRsaAesProvider;
    if (record.cryptProviderType == CryptProviderType::rsaFull) record.providerType = kRsaFullProvider;
  }
  if (record.algId == 0 && record.cryptAlgorithmSid != 0 && HasStandardSid(record)) {
    record.SetAlgId(record.cryptAlgorithmSid | kAlgIdHashClass);
  }
}

ExportProtection SetupExportProtection(Flags<ProtectionFlag> flags, std::optional<std::u16string_view> text) {
  using enum ProtectionFlag;
  if (flags.Has(kIgnoreText) && !flags.Has(kPermissionString)) return {.flags = flags};
  // The host asked for a protected document: one written without the protection would pass for success.
  if (!text) ThrowError(ErrorCode::kFailure);
  if (text->empty()) return {.flags = flags};

  std::optional<CDocProtection> record =
      flags.Has(kPermissionString) ? ParsePermissionString(*text) : ProtectionFromPassword(*text);
  if (!record) ThrowError(ErrorCode::kFailure);
  ExportProtection protection{std::move(*record), flags & kAllRights};
  if (protection.record.hashBytes.empty()) return protection;

  protection.protectNone = flags.Has({kEdit, kFormat});
  protection.enforce = !protection.protectNone;
  if (protection.enforce) {
    // A permission string keeps its enforcement: the import gives one that is off for a restriction that a
    // document stores without putting it in force.
    if (!flags.Has(kPermissionString)) protection.record.enforcement = true;
    if (!flags.Has(kFormat)) protection.record.formatting = true;
    protection.record.edit = flags.Has(kEdit)        ? EditMode::none
                             : flags.Has(kFillForms) ? EditMode::forms
                                                     : EditMode::readOnly;
  }
  return protection;
}

}  // namespace nq

// A document's protection against editing, as it stands between w:documentProtection and the host.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/flags.h"
#include "core/names.h"
#include "core/vocabulary.h"
#include "protection/secret.h"

namespace nq {

QV_VOCABULARY(EditMode, comments, forms, none, readOnly, trackedChanges)
QV_VOCABULARY(CryptProviderType, custom, rsaAES, rsaFull)
QV_VOCABULARY(CryptAlgorithmClass, custom, hash)
QV_VOCABULARY(CryptAlgorithmType, custom, typeAny)

struct HashAlgorithm;

struct CDocProtection {
  EditMode edit = EditMode::none;
  bool enforcement = true;
  bool formatting = false;
  SecretText algorithmName;
  SecretText hashValue;  ///< Base64, like the salt.
  SecretText saltValue;
  uint32_t spinCount = 0;
  std::optional<CryptProviderType> cryptProviderType;
  std::optional<CryptAlgorithmClass> cryptAlgorithmClass = CryptAlgorithmClass::hash;
  std::optional<CryptAlgorithmType> cryptAlgorithmType = CryptAlgorithmType::typeAny;
  uint32_t cryptAlgorithmSid = 0;
  SecretText cryptProvider;
  SecretText algIdExt;  ///< Empty, or eight hexadecimal digits; cryptProviderTypeExt too.
  SecretText algIdExtSource;
  SecretText cryptProviderTypeExt;
  SecretText cryptProviderTypeExtSource;
  uint32_t providerType = 0;  ///< As CryptoAPI numbers them, like algId.
  uint32_t algId = 0;
  uint32_t legacyKey = 0;
  bool hashFromLegacyKey = true;             ///< The hash is of the key's text, not of the password itself.
  const HashAlgorithm* algorithm = nullptr;  ///< Null while the record names none.
  SecretBytes hashBytes;
  SecretBytes saltBytes;

  /// Takes one attribute of w:documentProtection; names that are not its own change nothing.
  void SetAttribute(At name, std::u16string_view value);

  void SetAlgorithmName(std::u16string_view name);
  void SetHashValue(std::u16string_view base64);
  void SetSaltValue(std::u16string_view base64);
  void SetCryptAlgorithmSid(uint32_t sid);
  void SetProviderType(uint32_t type);
  void SetAlgId(uint32_t id);
};

/// Completes a record from whatever it was given. One with nothing but a legacy key gets a new salt and hash.
void NormalizeProtection(CDocProtection& record);

/// The host's protection flag word: ten rights that its users keep, and what the text beside it is.
enum class ProtectionFlag : uint32_t {
  kFillForms = 0x2,
  kEdit = 0x20,
  kFormat = 0x100,
  kEditingRights = 0x2F,  ///< All that a read-only document takes away.
  kFormsRestrictions = 0x28,
  kAllRights = 0x3FF,
  kPermissionString = 0x400,
  kIgnoreText = 0x800,
};

/// What the export writes of protection.
struct ExportProtection {
  CDocProtection record;
  Flags<ProtectionFlag> flags;
  bool enforce = false;      ///< A restriction, in force as the record's enforcement says.
  bool protectNone = false;  ///< A password without any restriction.
};

/// From the parameter block's flag word and its password or permission string, which is nothing when the host
/// gave text that cannot be read. A text that is asked for and cannot be used fails the export, rather than
/// leave the document unprotected.
ExportProtection SetupExportProtection(Flags<ProtectionFlag> flags, std::optional<std::u16string_view> text);

}  // namespace nq

/*
 * Writes /word/settings.xml from two sources: the document setup, and the story settings, which
 * are complete only once the stories have been written, so ExportSettings has to run after them.
 * The elements go out in the order in which the schema for Word settings lists them, and a new one
 * must be put in at its schema place. Protection is written twice: as Word's own element, and as
 * an element in a private namespace that holds what Word's cannot.
 */
#include "export/parts/settings_part.h"

#include <utility>

#include "core/numbers.h"
#include "core/text.h"
#include "core/version.h"
#include "protection/secret.h"

namespace nq::exp {
namespace {

// Leaves out what is unset: a zero algorithm number, an empty text, a provider type that is absent
// or custom. The algorithm class and type are written only when they hold the one value tested
// here. The spin count is written in every case, zero included.
void SetCryptAttributes(xml::Node element, const CDocProtection& record) {
  if (record.cryptProviderType && record.cryptProviderType != CryptProviderType::custom) {
    element.SetWord(At::cryptProviderType, *record.cryptProviderType);
  }
  if (record.cryptAlgorithmClass == CryptAlgorithmClass::hash) {
    element.SetWord(At::cryptAlgorithmClass, CryptAlgorithmClass::hash);
  }
  if (record.cryptAlgorithmType == CryptAlgorithmType::typeAny) {
    element.SetWord(At::cryptAlgorithmType, CryptAlgorithmType::typeAny);
  }
  if (record.cryptAlgorithmSid != 0) element.SetWord(At::cryptAlgorithmSid, record.cryptAlgorithmSid);
  element.SetWord(At::cryptSpinCount, record.spinCount);

  // The pairs refer to the texts in the record, so listing them makes no further copy of a secret.
  const std::pair<At, const SecretText&> texts[] = {
      {At::cryptProvider, record.cryptProvider},
      {At::algIdExt, record.algIdExt},
      {At::algIdExtSource, record.algIdExtSource},
      {At::cryptProviderTypeExt, record.cryptProviderTypeExt},
      {At::cryptProviderTypeExtSource, record.cryptProviderTypeExtSource},
      {At::hash, record.hashValue},
      {At::salt, record.saltValue}};
  for (const auto& [name, text] : texts) {
    if (!text.Empty()) element.SetWord(name, text.View());
  }
}

void WriteDocumentProtection(xml::Node settings, const ExportProtection& protection) {
  const xml::Node element =
      settings.AddWord(El::documentProtection).SetWord(At::edit, protection.record.edit);
  if (protection.record.formatting) element.SetWord(At::formatting, true);
  // Enforcement appears only when the setup asks for it. With protectNone alone the element still
  // names the edit mode, and Word takes a missing enforcement as not in force.
  if (protection.enforce) element.SetWord(At::enforcement, protection.record.enforcement);
  SetCryptAttributes(element, protection.record);
}

// Editable ranges are exceptions to a restriction, so one is named even when it is not in force.
void WriteUnenforcedProtection(xml::Node settings) {
  settings.AddWord(El::documentProtection)
      .SetWord(At::edit, EditMode::readOnly)
      .SetWord(At::enforcement, false);
}

/// What the host knows of the protection beyond what Word does, for the way back.
void WriteOwnProtection(xml::Node settings, const ExportProtection& protection) {
  const xml::Node element = settings.AddElement(Ns::qv25, El::qvProtect);
  if (protection.protectNone) element.Set(Ns::qv25, At::none, true);
  element.Set(Ns::qv25, At::perm, protection.flags.Bits());
  // A key of zero stands for no key, and then doceh is left out too, as it only qualifies the key.
  if (protection.record.legacyKey == 0) return;
  // The temporary lives to the end of the statement, so its view stays valid during the call.
  element.Set(Ns::qv25, At::doch, SecretDecimal(protection.record.legacyKey).View());
  // Written only for the exception: a missing doceh means that the hash was made from the legacy
  // key.
  if (!protection.record.hashFromLegacyKey) element.Set(Ns::qv25, At::doceh, false);
}

/// Without a setting against it, the space between two paragraphs is the larger of the one's space below and
/// the other's above, as the import took it.
void WriteCompatibility(xml::Node settings) {
  const xml::Node compat = settings.AddWord(El::compat);
  compat.AddWord(El::noExtraLineSpacing);
  // Without this setting Word opens the document in compatibility mode. The schema puts it after
  // the older switches such as noExtraLineSpacing.
  compat.AddWord(El::compatSetting)
      .SetWord(At::name, u"compatibilityMode")
      .SetWord(At::uri, u"http://schemas.microsoft.com/office/word")
      .SetWord(At::val, u"15");
}

void WriteVersionMark(xml::Node settings) {
  constexpr uint32_t kFirstMarkedVersion = 24;
  const std::optional<FileVersion> version = ReadOwnFileVersion();
  if (!version || version->major < kFirstMarkedVersion) return;
  settings.AddElement(Ns::qv24, El::qvVer)
      .Set(Ns::qv24, At::val,
           Concat(FormatDecimal(version->major), u'.', FormatDecimal(version->minor), u'.',
                  FormatDecimal(version->build), u'.', FormatDecimal(version->revision)));
}

}  // namespace

void ExportSettings(ExportPackage& target, const DocumentSetup& setup, const StorySettings& stories) {
  CDoxPackagePart& part = AddPackagePart(target, u"/word/settings.xml", ContentType::kSettings).part;
  // Ignorable lets a reader that does not know the two private namespaces skip their content. Each
  // prefix it lists must also be declared on the element, hence the Declare before it.
  const xml::Node settings =
      part.Root().Declare({Ns::mc, Ns::qv24, Ns::qv25}).Set(Ns::mc, At::Ignorable, u"qv24 qv25");
  const bool isProtected = setup.protection.enforce || setup.protection.protectNone;

  if (setup.background != Color::kNoBackground) settings.AddWord(El::displayBackgroundShape);
  if (stories.bordersDoNotSurroundHeader) settings.AddWord(El::bordersDoNotSurroundHeader);
  if (stories.bordersDoNotSurroundFooter) settings.AddWord(El::bordersDoNotSurroundFooter);
  if (isProtected) {
    WriteDocumentProtection(settings, setup.protection);
  } else if (stories.editableRangeWritten) {
    WriteUnenforcedProtection(settings);
  }
  settings.AddWordVal(El::defaultTabStop, setup.defaultTabStop);
  if (stories.evenAndOddHeaders) settings.AddWord(El::evenAndOddHeaders);
  WriteCompatibility(settings);
  WriteVersionMark(settings);
  if (isProtected) WriteOwnProtection(settings, setup.protection);
  part.Finish();
}

}  // namespace nq::exp

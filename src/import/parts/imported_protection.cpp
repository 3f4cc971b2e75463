#include "import/parts/imported_protection.h"

#include "core/numbers.h"
#include "import/sax/element.h"
#include "protection/permission_string.h"
#include "protection/protection.h"

namespace nq {
namespace {

struct StoredProtection {
  std::optional<CDocProtection> record;
  Flags<ProtectionFlag> rights = ProtectionFlag::kAllRights;
  bool passwordOnly = false;  // the record is there only to carry a password that restricts nothing
};

void ReadDocumentProtection(const Element& element, CDocProtection& record) {
  for (const Attribute& attribute : element.Attributes())
    record.SetAttribute(attribute.WordName(), attribute.value);
  NormalizeProtection(record);
}

void ReadOwnProtectionSettings(const Element& element, StoredProtection& stored) {
  const auto own = [&](At name) { return element.FindQualifiedAttribute(Ns::qv25, name); };
  if (const auto none = own(At::none)) stored.passwordOnly = OnOffToBool(*none).value_or(true);
  if (const auto rights = ParseUnsignedDecimal(own(At::perm).value_or(u""))) {
    stored.rights = Flags<ProtectionFlag>::FromBits(*rights) & ProtectionFlag::kAllRights;
    stored.rights.Set(ProtectionFlag::kPermissionString);
  }
  const uint32_t legacyKey = ParseUnsignedDecimal(own(At::doch).value_or(u"")).value_or(0);
  if (legacyKey != 0 && stored.record) {
    stored.record->legacyKey = legacyKey;
    stored.record->hashFromLegacyKey = OnOffToBool(own(At::doceh).value_or(u"")).value_or(true);
  }
}

/// Nothing when the record takes no right away.
std::optional<Flags<ProtectionFlag>> RestrictRights(Flags<ProtectionFlag> rights,
                                                    const CDocProtection& record) {
  if (!RestrictsRights(record)) return std::nullopt;
  rights.Set({ProtectionFlag::kPermissionString, ProtectionFlag::kEdit});
  rights.Set(ProtectionFlag::kFormat, !record.formatting);
  switch (record.edit) {
    case EditMode::comments:
    case EditMode::readOnly: rights.Clear(ProtectionFlag::kEditingRights); break;
    case EditMode::forms:
      rights.Set(ProtectionFlag::kFillForms);
      rights.Clear(ProtectionFlag::kFormsRestrictions);
      break;
    case EditMode::none:
    case EditMode::trackedChanges: break;
  }
  return rights;
}

}  // namespace

std::optional<ReturnedProtection> ImportProtection(const Element& settings) {
  StoredProtection stored;
  for (const Element& setting : settings.Children()) {
    if (setting.Is(Ns::w, El::documentProtection)) {
      ReadDocumentProtection(setting, stored.record ? *stored.record : stored.record.emplace());
    } else if (setting.Is(Ns::qv25, El::qvProtect)) {
      ReadOwnProtectionSettings(setting, stored);
    }
  }
  if (!stored.record || !stored.record->algorithm) return std::nullopt;

  std::optional<Flags<ProtectionFlag>> rights = stored.rights;
  if (stored.passwordOnly) {
    stored.record->edit = EditMode::none;
  } else {
    rights = RestrictRights(stored.rights, *stored.record);
    // A restriction that its author left out of force locks nothing: the host keeps every right, and the
    // permission string carries the restriction for the way back.
    if (rights && !stored.record->enforcement) {
      rights = Flags<ProtectionFlag>{ProtectionFlag::kAllRights, ProtectionFlag::kPermissionString};
    }
  }
  if (!rights) return std::nullopt;
  return ReturnedProtection{rights->Bits(), PermissionStringToGlobal(*stored.record)};
}

}  // namespace nq

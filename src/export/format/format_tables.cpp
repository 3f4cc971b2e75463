#include "export/format/format_tables.h"

#include "core/languages.h"

namespace nq::exp {

std::u16string_view LanguageTags::FormatLanguageTag(uint16_t language) {
  if (language == 0) return u"x-none";
  const auto [entry, isNew] = tags_.try_emplace(language);
  if (isNew) entry->second = LcidToLanguageTag(language).value_or(u"");
  return entry->second;
}

FormatTables::FormatTables(std::span<const HostStyleRecord> hostStyles, platform::FontSource& fontSource)
    : fonts(fontSource, static_cast<uint16_t>(platform::UserDefaultLcid())),
      styles(hostStyles, fonts),
      lists(fonts) {}

}  // namespace nq::exp

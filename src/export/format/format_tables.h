// The tables that all stories and parts of one export share when they write formatting.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "export/format/font_table.h"
#include "export/format/list_table.h"
#include "export/format/style_table.h"

namespace nq::exp {

/// Asks the system only once for each language.
class LanguageTags {
 public:
  /// Empty for a language that the system does not know.
  std::u16string_view FormatLanguageTag(uint16_t language);

 private:
  std::unordered_map<uint16_t, std::u16string> tags_;
};

struct FormatTables {
  /// Borrows the style records and the font source.
  FormatTables(std::span<const HostStyleRecord> hostStyles, platform::FontSource& fontSource);

  ExportFontTable fonts;
  ExportStyleTable styles;
  ExportListTable lists;
  LanguageTags languages;
};

}  // namespace nq::exp

// The fonts that a document uses: one entry for each, however its name is spelt.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/code_pages.h"
#include "core/text.h"
#include "core/word_values.h"
#include "hostdoc/format/font_record.h"
#include "platform/fonts.h"

namespace nq::exp {

struct FontNameRecord;

struct ExportFontEntry {
  std::u16string name;
  std::u16string altName;            // the same family in another script; may be empty
  std::u16string_view scriptSuffix;  // as " CE", when an installed font's name ends in one
  Charset charset = Charset::kAnsi;
  FontPitch pitch = FontPitch::default_;
  FontFamily family = FontFamily::auto_;
  platform::FontSignature signature;
  std::array<uint8_t, 10> panose{};
};

/// The entry numbers of a block's fonts.
class BlockFontMap {
 public:
  BlockFontMap() = default;
  explicit BlockFontMap(std::vector<uint32_t> entries) : entries_(std::move(entries)) {}

  /// `font` is 1-based, as in a run; 0 when the block has no such font.
  uint32_t EntryOf(uint32_t font) const { return font - 1 < entries_.size() ? entries_[font - 1] : 0; }

 private:
  std::vector<uint32_t> entries_;
};

/// Entries are numbered from 1; 0 stands for a font without a name. Arial, Times New Roman and Symbol
/// are always there.
class ExportFontTable {
 public:
  /// Of a family's several names, those in `userLanguage` are preferred.
  ExportFontTable(platform::FontSource& source, uint16_t userLanguage);

  uint32_t FindOrAddExportFont(const HostFontRecord& font);
  uint32_t FindOrAddFontByName(std::u16string_view face, uint8_t pitchAndFamily, Charset charset);
  BlockFontMap MapBlockFonts(const std::vector<HostFontRecord>& fonts);

  uint32_t SymbolFont() const { return symbolFont_; }
  const ExportFontEntry& Get(uint32_t number) const { return entries_[number - 1]; }
  const std::vector<ExportFontEntry>& Entries() const { return entries_; }

 private:
  uint32_t FindFontIndexByName(std::u16string_view name) const;
  void AddFontNameAlias(std::u16string_view name, uint32_t number);
  uint32_t BuildFontTable(const HostFontRecord& font);
  void DescribeInstalledFont(const platform::Font& font, const std::vector<FontNameRecord>& names,
                             platform::FontRequest request);
  void AddOtherNames(const std::vector<FontNameRecord>& names, platform::FontRequest request);
  /// Whether the request gives the font of the last entry, which the system calls `face`.
  bool ResolvesToLastEntry(const platform::FontRequest& request, std::u16string_view face);
  uint32_t Count() const { return static_cast<uint32_t>(entries_.size()); }

  platform::FontSource& source_;
  uint16_t userLanguage_;
  std::vector<ExportFontEntry> entries_;
  TextMap<uint32_t> numbers_;  // by name in lower case
  uint32_t symbolFont_ = 0;
};

}  // namespace nq::exp

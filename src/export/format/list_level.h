// One level of a list, as a paragraph's or a style's own numbering record describes it.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

#include "core/word_values.h"
#include "export/format/character_values.h"
#include "hostdoc/format/paragraph_record.h"
#include "hostdoc/format/string_list.h"

namespace nq::exp {

class ExportFontTable;
struct ExportStyleEntry;

inline constexpr size_t kListLevelCount = 9;

/// The values of w:numPr; a numId of 0 means no list.
struct ListPlace {
  uint32_t numId = 0;
  uint32_t ilvl = 0;
};

struct ListLevelDef {
  bool defined = false;  // a paragraph or style asked for it; else it only fills its place
  HostNumberingKind kind = HostNumberingKind::kDecimal;
  uint32_t level = 0;
  uint32_t start = 1;
  char16_t bullet = 0;
  std::u16string prefix;
  std::u16string suffix;
  uint8_t separator = '\t';
  int32_t leftIndent = 0;
  int32_t firstLineIndent = 0;
  CharacterValues characters;
  const ExportStyleEntry* style = nullptr;  // whose numbering this is

  bool IsBullet() const { return kind == HostNumberingKind::kBullet; }
  bool IsBold() const { return characters.weight >= HostFontRecord::kBoldWeight; }
  LevelSuffix Separator() const;
};

/// Levels of equal looks can be the same level of a list; where they start does not matter.
struct ListLevelLook {
  uint32_t level = 0;
  HostNumberingKind kind = HostNumberingKind::kNone;
  char16_t bullet = 0;
  uint32_t bulletFont = 0;
  int32_t size = 0;
  uint8_t separator = 0;
  int32_t leftIndent = 0;
  int32_t firstLineIndent = 0;
  Color text = Color::kAutoText;
  Color background = Color::kAutoBackground;
  bool bold = false;
  bool italic = false;
  bool strikeOut = false;
  HostUnderline underline = HostUnderline::kNone;
  std::u16string prefix;
  std::u16string suffix;

  // NOLINTNEXTLINE(modernize-use-nullptr): no pointer here; the check misreads the generated comparison.
  auto operator<=>(const ListLevelLook&) const = default;
};

ListLevelLook LookOf(const ListLevelDef& level);
inline bool LevelsMatch(const ListLevelDef& a, const ListLevelDef& b) { return LookOf(a) == LookOf(b); }

/// Nothing for a paragraph that is in no list. `characters` are those of its first run, and `strings` are
/// what the ids of its numbering record refer to.
std::optional<ListLevelDef> MakeLevelFromHostFormat(const HostParaFormatEx& format,
                                                    const CharacterValues& characters,
                                                    const HostStringList& strings, ExportFontTable& fonts);

/// What a new list of bullets or of numbers has at a level that nobody has asked for.
ListLevelDef MakeDefaultLevel(uint32_t level, bool bullet);

/// The level's own part of w:lvlText, such as "%2.".
std::u16string BuildLevelText(const ListLevelDef& level);

}  // namespace nq::exp

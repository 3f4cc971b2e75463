#include "export/format/list_level.h"

#include <algorithm>

#include "core/code_pages.h"
#include "core/text.h"
#include "export/format/font_table.h"
#include "export/format/property_values.h"

namespace nq::exp {
namespace {

constexpr char16_t kRoundBullet = kSymbolBase + 0xB7;
constexpr int32_t kDefaultNumberSize = 24;
constexpr int32_t kDefaultLevelIndent = 360;
/// Like 0, the value 1 stands for no character before, after or behind a number.
constexpr char16_t kNoListCharacter = 1;

std::u16string TextAroundNumber(std::u16string_view text, char16_t character) {
  const auto byte = static_cast<uint8_t>(character);  // The host reads no more of it.
  if (!text.empty() || byte <= kNoListCharacter) return std::u16string(text);
  return {byte};
}

/// The numbering record names a font without its character set. These two families must be known for what
/// they are even where they are not installed, or their bullets would turn into letters.
Charset PresumedCharset(std::u16string_view face) {
  const bool isDingbats = StartsWithNoCase(face, u"Wingdings") || EqualNoCase(face, u"Webdings");
  return isDingbats ? Charset::kSymbol : Charset::kDefault;
}

void SetBullet(ListLevelDef& level, const HostParaNumbering& numbering, const HostStringList& strings,
               ExportFontTable& fonts) {
  level.characters.font = fonts.SymbolFont();
  level.bullet = numbering.symbolBullet == 0 ? kRoundBullet : kSymbolBase + numbering.symbolBullet;
  if (numbering.bulletSize > 0) level.characters.size = std::max(1, TwipsToHalfPoints(numbering.bulletSize));
  if (numbering.bullet == 0) return;

  const std::u16string_view face = strings.Get(numbering.bulletFont);
  const uint32_t font = fonts.FindOrAddFontByName(face, 0, PresumedCharset(face));
  if (font == 0) return;
  level.characters.font = font;
  level.bullet = static_cast<char16_t>(numbering.bullet);
  if (fonts.Get(font).charset == Charset::kSymbol)
    level.bullet = ToSymbolPrivateUse(level.bullet, kWesternCodePage);
}

}  // namespace

LevelSuffix ListLevelDef::Separator() const {
  if (separator <= kNoListCharacter) return LevelSuffix::nothing;
  return separator == ' ' ? LevelSuffix::space : LevelSuffix::tab;
}

ListLevelLook LookOf(const ListLevelDef& level) {
  ListLevelLook look;
  look.level = level.level;
  look.kind = level.kind;
  look.size = level.characters.size;
  look.separator = level.separator;
  look.text = level.characters.text;
  look.background = level.characters.background;
  look.bold = level.IsBold();
  if (level.Separator() == LevelSuffix::tab) {
    look.leftIndent = level.leftIndent;
    look.firstLineIndent = level.firstLineIndent;
  }
  if (level.IsBullet()) {
    look.bullet = level.bullet;
    look.bulletFont = level.characters.font;
  } else {
    look.italic = level.characters.italic;
    look.strikeOut = level.characters.strikeOut;
    look.underline = StraightUnderline(level.characters.underline);
    look.prefix = level.prefix;
    look.suffix = level.suffix;
  }
  return look;
}

std::optional<ListLevelDef> MakeLevelFromHostFormat(const HostParaFormatEx& format,
                                                    const CharacterValues& characters,
                                                    const HostStringList& strings, ExportFontTable& fonts) {
  const HostParaNumbering& numbering = format.numbering;
  const bool isBullet = numbering.kind == HostNumberingKind::kBullet;
  if (!numbering.IsListItem() || (numbering.level > kListLevelCount && !isBullet)) return std::nullopt;

  ListLevelDef level;
  level.defined = true;
  level.kind = numbering.kind;
  level.level = std::clamp<uint32_t>(numbering.level, 1, kListLevelCount) - 1;
  level.separator = numbering.separator;
  level.leftIndent = SignedLength(format.leftIndent);
  level.firstLineIndent = format.firstLineIndent;
  level.characters = characters;
  if (characters.size == 0) level.characters.size = kDefaultNumberSize;
  if (isBullet) {
    SetBullet(level, numbering, strings, fonts);
  } else {
    level.start = std::max<uint32_t>(1, numbering.start);
    level.prefix = TextAroundNumber(strings.Get(numbering.textBefore), numbering.charBefore);
    level.suffix = TextAroundNumber(strings.Get(numbering.textAfter), numbering.charAfter);
  }
  return level;
}

ListLevelDef MakeDefaultLevel(uint32_t level, bool bullet) {
  ListLevelDef made;
  made.level = level;
  made.leftIndent = kDefaultLevelIndent * static_cast<int32_t>(level + 1);
  made.firstLineIndent = -kDefaultLevelIndent;
  if (bullet) {
    made.kind = HostNumberingKind::kBullet;
    made.bullet = kRoundBullet;
  } else {
    made.suffix = u".";
  }
  return made;
}

std::u16string BuildLevelText(const ListLevelDef& level) {
  if (level.IsBullet()) return {level.bullet};
  return Concat(level.prefix, u'%', static_cast<char16_t>(u'1' + level.level), level.suffix);
}

}  // namespace nq::exp

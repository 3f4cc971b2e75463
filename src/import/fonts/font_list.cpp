/*
 * Keeps the fonts in the order in which they are added and finds them through an index of
 * upper-case names, under which several fonts with different character sets may stand. Each new
 * record passes through AddFontRecord, which corrects it, stores it and indexes it. Look-ups share
 * one key buffer, and the system is asked about a font only when its glyphs or missing code-page
 * bits are wanted.
 */
#include "import/fonts/font_list.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/text.h"
#include "import/sax/element.h"

namespace nq {
namespace {

constexpr std::u16string_view kDefaultFace = u"Times New Roman";
constexpr std::u16string_view kCheckBoxFace = u"MS Gothic";

void MakeFaceKey(std::u16string_view name, std::u16string& key) {
  // Cut to the length at which a record cuts its face, so that an overlong name still finds its
  // font.
  key = Truncate(name, HostFontRecord::kFaceLength - 1);
  for (char16_t& c : key) c = ToUpperAscii(c);
}

}  // namespace

FontList::FontList(const Element* fontTable, const Theme& theme, platform::FontSource& installed)
    : installed_(installed) {
  // The document's own fonts come first, so that the default, check-box and theme fonts can reuse
  // them. The default font must be known before the theme is read, because it fills the slots for
  // which the theme has no font.
  if (fontTable && fontTable->WordName() == El::fonts) ReadFontTable(*fontTable);

  ImportFontRecord defaultFont(kDefaultFace);
  FixFontCharset(defaultFont);
  defaultFont_ = FindOrAddCurrentFont(defaultFont);
  checkBoxFont_ = FindOrAddFontWithCharset(kCheckBoxFace);
  TakeThemeFonts(theme);
}

void FontList::TakeThemeFonts(const Theme& theme) {
  for (size_t slot = 0; slot < themeFonts_.size(); ++slot) {
    const std::optional<ThemeFont>& font = theme.Font(static_cast<ThemeFontSlot>(slot));
    themeFonts_[slot] = font ? FindOrAddThemeFont(*font) : defaultFont_;
  }
}

FontId FontList::FindOrAddFontByName(std::u16string_view name) {
  const std::vector<FontId>& named = FontsNamed(name);
  return named.empty() ? AddFontRecord(ImportFontRecord(name)) : named.front();
}

FontId FontList::FindOrAddFontWithCharset(std::u16string_view name) {
  ImportFontRecord wanted(name);
  FixFontCharset(wanted);
  const std::vector<FontId>& named = FontsNamed(wanted.host.FaceName());
  if (named.empty()) return AddFontRecord(wanted);

  FontId best = named.front();
  for (FontId font : named) {
    // A symbol font or one with the corrected character set wins at once; failing that the ANSI
    // font, and failing that the first of the name.
    if (IsSymbolFont(font) || CharsetOf(font) == wanted.host.charset) return font;
    if (CharsetOf(font) == Charset::kAnsi) best = font;
  }
  return best;
}

FontId FontList::CheckBoxFont(FontId font) {
  // The check-box font is probed only when the font itself lacks the glyphs.
  return !Probed(font).hasCheckBoxGlyphs && Probed(checkBoxFont_).hasCheckBoxGlyphs ? checkBoxFont_ : font;
}

uint32_t FontList::CodePageBits(FontId font) {
  return fonts_[font].codePageBits != 0 ? fonts_[font].codePageBits : Probed(font).codePageBits;
}

void FontList::ReadFontTable(const Element& root) {
  for (const Element& child : root.Children()) {
    if (child.WordName() != El::font) continue;
    if (const auto font = ReadFont(child)) AddFontRecord(*font);
  }
}

FontId FontList::AddFontRecord(ImportFontRecord font) {
  const auto id = Narrow<FontId>(fonts_.size());
  // The name before correction is kept for the index: "Zapf Dingbats" is stored as "ZapfDingbats"
  // but must be found under both.
  const HostFontRecord asNamed = font.host;
  FixFontCharset(font);
  fonts_.push_back(font);

  // A later font of the same name and character set is never the answer to a look-up.
  const auto index = [&](std::u16string_view name) {
    MakeFaceKey(name, key_);
    std::vector<FontId>& named = byName_[key_];
    const auto sameCharset = [&](FontId other) { return CharsetOf(other) == CharsetOf(id); };
    // This also keeps the id from entering a list twice when both names are equal. It reads the
    // font's character set through its id, so the record must already be stored.
    if (std::none_of(named.begin(), named.end(), sameCharset)) named.push_back(id);
  };
  index(asNamed.FaceName());
  index(font.host.FaceName());
  if (!font.alternateName.empty()) index(font.alternateName);
  return id;
}

FontId FontList::FindOrAddCurrentFont(const ImportFontRecord& font) {
  for (FontId id : FontsNamed(font.host.FaceName())) {
    HostFontRecord& known = fonts_[id].host;
    if (known.charset != font.host.charset) continue;
    // A pitch and family that an earlier record left open is filled in from the later one; a known
    // value stays.
    if (known.pitchAndFamily == 0) known.pitchAndFamily = font.host.pitchAndFamily;
    return id;
  }
  return AddFontRecord(font);
}

FontId FontList::FindOrAddThemeFont(const ThemeFont& font) {
  ImportFontRecord record(font.typeface);
  record.host.charset = static_cast<Charset>(font.charset.value_or(0));
  record.host.pitchAndFamily = font.pitchFamily.value_or(0);
  return FindOrAddCurrentFont(record);
}

const std::vector<FontId>& FontList::FontsNamed(std::u16string_view name) {
  MakeFaceKey(name, key_);
  // An unknown name gets an empty list here, which AddFontRecord later fills.
  return byName_[key_];
}

const ImportFontRecord& FontList::Probed(FontId font) {
  if (!fonts_[font].probed) ProbeFontGlyphs(fonts_[font], installed_);
  return fonts_[font];
}

}  // namespace nq

/*
 * Turns the children of `w:rPr` into character formatting, either directly in a CharFormat or as a
 * RunPropertyList that is merged and applied later. One template reads each child for both
 * targets, and differs by type only for the font hint and the shading. Fonts take a detour through
 * a per-slot record of changes, because a font and a theme font of the same slot depend on each
 * other. Flags and sizes are applied apart from the other values, since the ApplyMode affects
 * them.
 */
#include "import/format/run_properties.h"

#include <iterator>
#include <type_traits>

#include "core/languages.h"
#include "core/measures.h"
#include "import/format/attribute_values.h"
#include "import/sax/element.h"

namespace nq {
namespace {

// In the templates of this file `Target` is a CharFormat or a RunPropertyList, whose members have the same
// names.

using RunFontChanges = std::array<RunFontChange, kFontSlotCount>;

// ApplyRunProperties passes this set on in the style modes. Flags outside it, such as
// kDoubleStrike, don't toggle.
constexpr Flags<CharFlag> kToggleProperties{CharFlag::kBold,     CharFlag::kBoldCs, CharFlag::kItalic,
                                            CharFlag::kItalicCs, CharFlag::kCaps,   CharFlag::kStrike,
                                            CharFlag::kVanish};

Color ReadHighlight(const Element& element) {
  // In the order of HighlightColor.
  constexpr Color kColors[] = {FromHexRgb(0x000000), FromHexRgb(0x0000FF), FromHexRgb(0x00FFFF),
                               FromHexRgb(0x000080), FromHexRgb(0x008080), FromHexRgb(0x808080),
                               FromHexRgb(0x008000), FromHexRgb(0x800080), FromHexRgb(0x800000),
                               FromHexRgb(0x808000), FromHexRgb(0x00FF00), FromHexRgb(0xC0C0C0),
                               FromHexRgb(0xFF00FF), Color::kUnset,        FromHexRgb(0xFF0000),
                               FromHexRgb(0xFFFFFF), FromHexRgb(0xFFFF00)};
  // This checks the number of entries only; a change in the order of HighlightColor would go
  // unnoticed and shift the colours.
  static_assert(std::size(kColors) == kVocabularySize<HighlightColor>);
  // An unknown name is treated as none, whose entry is Color::kUnset.
  return kColors[ToUnderlying(element.ReadValName<HighlightColor>().value_or(HighlightColor::none))];
}

/// The element states the colour as a whole, so an inherited shade or tint never carries over to it.
std::optional<RunColor> ReadRunColor(const Element& element) {
  std::optional<Color> rgb;
  ThemeColorRef theme;
  for (const Attribute& attribute : element.Attributes()) {
    switch (attribute.WordName()) {
      case At::val: rgb = ParseHexColor(attribute.value); break;
      case At::themeColor: theme.color = ParseThemeColorIndex(attribute.value); break;
      case At::themeShade: theme.shade = ParseShadeOrTint(attribute.value); break;
      case At::themeTint: theme.tint = ParseShadeOrTint(attribute.value); break;
      default: break;
    }
  }
  // A shade or tint alone states no colour, so the result is empty and the caller keeps the
  // inherited one.
  if (!rgb && theme.color == ThemeColor::none) return std::nullopt;
  // With only a theme colour given, the RGB part is kUnset, not a value left over from the
  // inherited colour.
  return RunColor{rgb.value_or(Color::kUnset), theme};
}

// The theme font is assigned even when empty, which is how a plain font ends an inherited theme
// font. The reverse doesn't hold: a theme font alone leaves the font in place beside it.
void ChangeRunFont(RunFont& target, const RunFontChange& change) {
  AssignIfGiven(target.font, change.font);
  target.themeFont = change.themeFont;
}

void ChangeRunFont(RunFontChange& target, const RunFontChange& change) {
  // The same rule between two lists. `given` must be set here, or the merged change would be
  // skipped when the list is applied.
  target = {true, change.font ? change.font : target.font, change.themeFont};
}

template <class Target>
void ChangeRunFonts(Target& target, const RunFontChanges& changes) {
  for (size_t slot = 0; slot < kFontSlotCount; ++slot) {
    // Slots that weren't mentioned have to be skipped, because ChangeRunFont would otherwise clear
    // their theme font.
    if (changes[slot].given) ChangeRunFont(target.fonts[slot], changes[slot]);
  }
}

/// A paragraph or run falls back to the default hint; a style that names no hint leaves the one it inherits.
template <class Target>
void ReadFontHint(std::u16string_view text, Target& target) {
  const std::optional<FontHint> hint = ParseName<FontHint>(text);
  if constexpr (std::is_same_v<Target, CharFormat>) {
    target.hint = hint.value_or(FontHint::default_);
  } else {
    AssignIfGiven(target.hint, hint);
  }
}

template <class Target>
void ReadRunFonts(const Element& element, Target& target, FontList& fonts) {
  // The changes are gathered over all attributes before any is applied. If each were applied in
  // turn, `w:ascii` following `w:asciiTheme` would wipe out the theme font just set for the same
  // slot.
  RunFontChanges changes;
  const auto change = [&](FontSlot slot) -> RunFontChange& {
    // The slot counts as given even if the attribute's value can't be parsed, so an unknown theme
    // font name still ends an inherited theme font.
    changes[ToUnderlying(slot)].given = true;
    return changes[ToUnderlying(slot)];
  };
  for (const Attribute& attribute : element.Attributes()) {
    const std::u16string_view text = attribute.value;
    switch (attribute.WordName()) {
      case At::ascii: change(FontSlot::kAscii).font = fonts.FindOrAddFontByName(text); break;
      case At::eastAsia: change(FontSlot::kEastAsia).font = fonts.FindOrAddFontByName(text); break;
      case At::hAnsi: change(FontSlot::kHAnsi).font = fonts.FindOrAddFontByName(text); break;
      case At::cs: change(FontSlot::kComplexScript).font = fonts.FindOrAddFontByName(text); break;
      case At::asciiTheme: change(FontSlot::kAscii).themeFont = ParseName<ThemeFontSlot>(text); break;
      case At::eastAsiaTheme: change(FontSlot::kEastAsia).themeFont = ParseName<ThemeFontSlot>(text); break;
      case At::hAnsiTheme: change(FontSlot::kHAnsi).themeFont = ParseName<ThemeFontSlot>(text); break;
      case At::cstheme: change(FontSlot::kComplexScript).themeFont = ParseName<ThemeFontSlot>(text); break;
      case At::hint: ReadFontHint(text, target); break;
      default: break;
    }
  }
  ChangeRunFonts(target, changes);
}

template <class Target>
void ReadRunLanguages(const Element& element, Target& target) {
  for (const Attribute& attribute : element.Attributes()) {
    // A language that can't be parsed becomes kNoLanguage and replaces the inherited one; only a
    // missing attribute leaves it alone.
    const auto language = [&] { return ParseLanguageId(attribute.value).value_or(kNoLanguage); };
    switch (attribute.WordName()) {
      case At::val: target.language = language(); break;
      case At::eastAsia: target.languageEastAsia = language(); break;
      case At::bidi: target.languageBidi = language(); break;
      default: break;
    }
  }
}

/// A size of 0 would make the host choose a size of its own.
std::optional<uint32_t> ReadFontSize(const Element& element) {
  const auto size = ParseHpsMeasure(element.Val().value_or(u""));
  // An empty optional doesn't equal 0, so a failed parse stays empty. Both cases leave the size in
  // force untouched.
  return size == 0u ? std::nullopt : size;
}

std::optional<CharFlag> CharFlagOf(El name) {
  switch (name) {
    case El::b: return CharFlag::kBold;
    case El::bCs: return CharFlag::kBoldCs;
    case El::i: return CharFlag::kItalic;
    case El::iCs: return CharFlag::kItalicCs;
    case El::caps: return CharFlag::kCaps;
    case El::strike: return CharFlag::kStrike;
    case El::dstrike: return CharFlag::kDoubleStrike;
    case El::noProof: return CharFlag::kNoProof;
    case El::vanish: return CharFlag::kVanish;
    case El::rtl: return CharFlag::kRightToLeft;
    case El::cs: return CharFlag::kComplexScript;
    case El::specVanish: return CharFlag::kSpecVanish;
    default: return std::nullopt;
  }
}

template <class Target>
void ReadRunPropertyInto(const Element& child, Target& target, FontList& fonts) {
  const El name = child.WordName();
  switch (name) {
    case El::rFonts: ReadRunFonts(child, target, fonts); break;
    case El::sz: AssignIfGiven(target.size, ReadFontSize(child)); break;
    case El::szCs: AssignIfGiven(target.sizeCs, ReadFontSize(child)); break;
    case El::color: AssignIfGiven(target.color, ReadRunColor(child)); break;
    // Assigned in every case, so a style with the highlight "none" stores kUnset as a given value
    // and ends an inherited highlight.
    case El::highlight: target.highlight = ReadHighlight(child); break;
    case El::lang: ReadRunLanguages(child, target); break;
    // A position that can't be parsed becomes 0 and overrides the inherited one, unlike the sizes
    // above.
    case El::position: target.position = ParseSignedHpsMeasure(child.Val().value_or(u"")).value_or(0); break;
    case El::shd:
      if constexpr (std::is_same_v<Target, CharFormat>) {
        // The result replaces the format's shading outright. For a list, the branch below leaves
        // the member unset if there is nothing to assign, and the inherited shading then survives.
        target.shading = ReadShading(child);
      } else {
        AssignIfGiven(target.shading, CollectShading(child));
      }
      break;
    case El::u:
      // Without `w:val` the underline in force stays, and an unknown style becomes a single line.
      // The vertical alignment works the same way, with the baseline as its fallback.
      if (child.Val())
        target.underline = child.ReadValName<UnderlineStyle>().value_or(UnderlineStyle::single);
      break;
    case El::vertAlign:
      if (child.Val()) {
        target.verticalAlign = child.ReadValName<RunVerticalAlign>().value_or(RunVerticalAlign::baseline);
      }
      break;
    default:
      if (const auto flag = CharFlagOf(name)) target.flags.Set(*flag, child.ReadValOnOff());
  }
}

/// Everything but the flags and the sizes, which depend on how the list is applied.
template <class Target>
void CopyGivenRunValues(Target& target, const RunPropertyList& list) {
  ChangeRunFonts(target, list.fonts);
  AssignIfGiven(target.hint, list.hint);
  AssignIfGiven(target.underline, list.underline);
  AssignIfGiven(target.verticalAlign, list.verticalAlign);
  AssignIfGiven(target.position, list.position);
  AssignIfGiven(target.color, list.color);
  AssignIfGiven(target.highlight, list.highlight);
  AssignIfGiven(target.shading, list.shading);
  AssignIfGiven(target.language, list.language);
  AssignIfGiven(target.languageEastAsia, list.languageEastAsia);
  AssignIfGiven(target.languageBidi, list.languageBidi);
}

void ApplyFontSize(uint32_t& size, std::optional<uint32_t> given, ApplyMode mode) {
  constexpr uint32_t kTwelvePoints = 24;
  // Sizes are in half-points, so 24 is 12 points. In kDefaultStyle mode a given 24 is dropped if
  // the current size differs from kDefaultFontSize, which is taken as a sign that something has
  // set it. A given 22 is applied regardless, and so is 24 when the current size is still the
  // default.
  const bool givesWay =
      mode == ApplyMode::kDefaultStyle && given == kTwelvePoints && size != kDefaultFontSize;
  if (!givesWay) AssignIfGiven(size, given);
}

}  // namespace

// Sizes are merged without the 12-point rule, which needs the size of an actual format and so
// waits for ApplyRunProperties.
void RunPropertyList::Merge(const RunPropertyList& later) {
  flags.Merge(later.flags);
  AssignIfGiven(size, later.size);
  AssignIfGiven(sizeCs, later.sizeCs);
  CopyGivenRunValues(*this, later);
}

void ReadRunProperty(const Element& child, CharFormat& format, FontList& fonts) {
  ReadRunPropertyInto(child, format, fonts);
}

// Font names are resolved while collecting, so the ids in the list refer to `fonts` and make sense
// only to formats that use the same FontList.
RunPropertyList CollectRunProperties(const Element& rPr, FontList& fonts) {
  RunPropertyList list;
  for (const Element& child : rPr.Children()) ReadRunPropertyInto(child, list, fonts);
  return list;
}

void ApplyRunProperties(CharFormat& format, const RunPropertyList& list, ApplyMode mode) {
  // In kPlain mode the set is empty and no flag toggles.
  list.flags.ApplyTo(format.flags, mode == ApplyMode::kPlain ? Flags<CharFlag>() : kToggleProperties);
  ApplyFontSize(format.size, list.size, mode);
  // The complex-script size is judged by its own current value, so one of the two sizes may give
  // way while the other is replaced.
  ApplyFontSize(format.sizeCs, list.sizeCs, mode);
  CopyGivenRunValues(format, list);
}

}  // namespace nq

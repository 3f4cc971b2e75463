/*
 * Works out, one character at a time, the font, language and character set that text needs, and
 * rewrites symbols into characters the host can show. SelectFontForChar finds the slot first, then
 * that slot's font and language, and last the character set, which depends on both. The state of
 * the text before comes in as `current`, so a character set can carry on where nothing demands
 * another. Symbols and check boxes get a changed copy of the run's format instead.
 */
#include "import/format/font_selector.h"

#include "import/fonts/code_page_coverage.h"
#include "import/format/font_slot.h"
#include "platform/locale.h"

namespace nq {
namespace {

constexpr char16_t kFirstNonAsciiLetter = 0xA0;
constexpr char16_t kLastByte = 0xFF;

bool IsRtlCharset(std::optional<Charset> charset) {
  return charset == Charset::kHebrew || charset == Charset::kArabic;
}

uint32_t LanguageOfSlot(FontSlot slot, const CharFormat& format) {
  switch (slot) {
    case FontSlot::kEastAsia: return format.languageEastAsia;
    case FontSlot::kComplexScript: return format.languageBidi;
    default: return format.language;
  }
}

/// The character set for `c` in a font that has none of its own. The one in use is kept as long as it will
/// do.
Charset PickCharsetForChar(char16_t c, FontId font, const RunFontState& current, FontList& fonts) {
  // These three are worked out at the first call and then kept for the life of the process.
  static const uint32_t kInstalledBits = GetInstalledCodePageMask();
  static const uint32_t kPreferredBit = SignatureBitFromCodePage(platform::AnsiCodePage());
  static const uint32_t kWesternBit = SignatureBitFromCodePage(kWesternCodePage);

  const uint32_t charBits = CodePageBitsOfChar(c) & kInstalledBits;
  if (charBits == 0) return Charset::kAnsi;

  // The font's signature comes last in each test, as finding it may mean asking the system.
  if (current.font == font && current.charset && current.charset != Charset::kAnsi) {
    const CodePageRow* inUse = FindCodePageByCharset(*current.charset);
    if (inUse && (inUse->signatureBit & charBits & fonts.CodePageBits(font))) return inUse->charset;
  }
  // Tested before the preferred code page, so a letter that the Western one holds is ANSI even on
  // a system with another.
  if (charBits & kWesternBit) return Charset::kAnsi;

  const uint32_t allowed = charBits & fonts.CodePageBits(font);
  // The system's own code page wins when both the character and the font have it; otherwise the
  // row is sought among all the bits left.
  const CodePageRow* row = FindCodePageBySignature(allowed & kPreferredBit ? kPreferredBit : allowed);
  return row ? row->charset : Charset::kAnsi;
}

/// Without a word from the language, the script of the text before goes on.
Charset RtlCharsetOfLanguage(uint32_t language, const RunFontState& current) {
  constexpr uint32_t kPrimaryLanguageMask = 0x3FF;
  constexpr uint32_t kArabicLanguage = 1;
  constexpr uint32_t kHebrewLanguage = 13;
  constexpr uint32_t kPersianLanguage = 41;

  // The low ten bits leave out the region: 1025 and 3073 both give 1, Arabic.
  const uint32_t primary = language & kPrimaryLanguageMask;
  if (primary == kArabicLanguage || primary == kPersianLanguage) return Charset::kArabic;
  if (primary == kHebrewLanguage) return Charset::kHebrew;
  switch (platform::RtlScriptOfLanguage(language)) {
    case platform::RtlScript::kArabic: return Charset::kArabic;
    case platform::RtlScript::kHebrew: return Charset::kHebrew;
    default: return current.charset == Charset::kHebrew ? Charset::kHebrew : Charset::kArabic;
  }
}

/// The host takes the direction of text from its character set, so the two have to agree.
Charset MatchCharsetToDirection(Charset charset, const CharFormat& format, uint32_t language,
                                const RunFontState& current) {
  if (!format.flags.Has(CharFlag::kRightToLeft)) return IsRtlCharset(charset) ? Charset::kAnsi : charset;
  return IsRtlCharset(charset) || charset == Charset::kSymbol ? charset
                                                              : RtlCharsetOfLanguage(language, current);
}

}  // namespace

RunFontState SelectFontForChar(char16_t c, const CharFormat& format, const RunFontState& current,
                               FontList& fonts, SymbolFontChar kind) {
  const FontSlot slot = FontSlotOfChar(c, format, fonts);
  RunFontState next;
  next.font = format.Font(slot).Resolve(fonts);
  // Has to come before the character set is looked up, which must be that of the font finally
  // used.
  if (kind == SymbolFontChar::kText) next.font = FontDrawingChar(c, next.font, fonts);
  next.language = LanguageOfSlot(slot, format);

  const Charset fontCharset = fonts.CharsetOf(next.font);
  const bool isAscii = c < kFirstNonAsciiLetter;
  Charset charset = fontCharset;
  if (fontCharset == Charset::kAnsi && !isAscii) {
    charset = PickCharsetForChar(c, next.font, current, fonts);
  } else if (fontCharset == Charset::kAnsi && next.font == current.font &&
             next.language == current.language) {
    // ASCII text keeps the set of what came before in the same font and language, so a space
    // between Greek words does not split the run.
    charset = current.charset.value_or(Charset::kAnsi);
  }

  // A Hebrew or Arabic letter decides for itself, even against the font's set and the run's
  // direction; anything else has to fit the direction.
  const std::optional<Charset> ownScript = isAscii ? std::nullopt : GetRtlCharset(c);
  next.charset = ownScript ? *ownScript : MatchCharsetToDirection(charset, format, next.language, current);
  // Latin text in a Hebrew font and a left-to-right run has become ANSI above, which sets this;
  // HostFontCharset then gives the font as ANSI too.
  next.hidesFontCharset = IsRtlCharset(fontCharset) && !IsRtlCharset(next.charset);
  return next;
}

RunFontState SelectFontForStyle(const CharFormat& format, const FontList& fonts) {
  RunFontState state;
  // The neutral character leads to the ASCII slot, or to the complex-script one when the format
  // uses that.
  state.font = format.Font(FontSlotOfChar(kNeutralChar, format, fonts)).Resolve(fonts);
  state.hidesFontCharset =
      IsRtlCharset(fonts.CharsetOf(state.font)) && !format.flags.Has(CharFlag::kRightToLeft);
  return state;
}

SymbolRun MakeSymbolRun(char16_t c, std::optional<FontId> font, uint32_t size, const CharFormat& format,
                        const FontList& fonts) {
  SymbolRun symbol{c, format};
  // Capitals would turn a symbol whose byte is a letter into another glyph.
  symbol.format.flags.Clear(CharFlag::kCaps);
  if (size != 0) symbol.format.size = symbol.format.sizeCs = size;
  if (font) symbol.format.SetAllFonts(*font);
  if (IsSymbolPrivateUse(c) || (font && fonts.IsSymbolFont(*font))) {
    symbol.character = FromSymbolFont(c);
    symbol.format.flags.Set(CharFlag::kNoProof);
  }
  return symbol;
}

SymbolRun MakeCheckBoxRun(char16_t c, uint32_t size, const CharFormat& format, FontList& fonts) {
  SymbolRun symbol = MakeSymbolRun(c, std::nullopt, size, format, fonts);
  const FontId runFont = format.Font(FontSlotOfChar(symbol.character, format, fonts)).Resolve(fonts);
  symbol.format.SetAllFonts(fonts.CheckBoxFont(runFont));
  return symbol;
}

FontId FontDrawingChar(char16_t c, FontId font, const FontList& fonts) {
  const bool isInSymbolTable = c <= kLastByte || IsSymbolPrivateUse(c);
  return fonts.IsSymbolFont(font) && !isInSymbolTable ? fonts.DefaultFont() : font;
}

char16_t FromSymbolFont(char16_t c) {
  // The cast keeps the low byte: U+F0FC becomes 0xFC, which Windows-1252 reads as ü. Characters
  // beyond the table pass through unchanged.
  return IsSymbolPrivateUse(c) || c <= kLastByte ? Cp1252ToUnicode(static_cast<uint8_t>(c)) : c;
}

}  // namespace nq

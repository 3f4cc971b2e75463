// Choosing the font, language and character set in which each character of a run reaches the host.
#pragma once

#include <cstdint>
#include <optional>

#include "core/code_pages.h"
#include "import/fonts/font_list.h"
#include "import/format/char_format.h"

namespace nq {

struct RunFontState {
  FontId font = 0;
  uint32_t language = 0;
  /// The character set of the text, which a font without one of its own takes; nothing before the first
  /// choice.
  std::optional<Charset> charset;
  /// Left-to-right text in a Hebrew or Arabic font, which the host would otherwise lay out from the right.
  bool hidesFontCharset = false;

  /// Whether text in the two states can share a run.
  bool SharesRunWith(const RunFontState& other) const {
    return font == other.font && language == other.language && charset == other.charset &&
           hidesFontCharset == other.hidesFontCharset;
  }
};

/// Stands for "any plain character" when a font has to be chosen before there is text.
inline constexpr char16_t kNeutralChar = 1;

/// What a character of a symbol font stands for.
enum class SymbolFontChar {
  /// A character of the document's text, which the font shows only when its table has it.
  kText,
  /// The host's form of a byte of the font's table, as a symbol gives it.
  kTableByte,
};

/// The state for `c` after text in the state `current`. Every ASCII character gives the same answer, so one
/// call serves a whole stretch of them.
RunFontState SelectFontForChar(char16_t c, const CharFormat& format, const RunFontState& current,
                               FontList& fonts, SymbolFontChar kind = SymbolFontChar::kText);

/// The state for a style, which has no text and never takes a character set from its language.
RunFontState SelectFontForStyle(const CharFormat& format, const FontList& fonts);

struct SymbolRun {
  char16_t character = 0;
  CharFormat format;
};

/// The character and format that show the symbol `c` within a run of `format`, in `font` when one is given.
/// `size` is in half-points; 0 keeps the run's.
SymbolRun MakeSymbolRun(char16_t c, std::optional<FontId> font, uint32_t size, const CharFormat& format,
                        const FontList& fonts);

/// The same for the glyph of a check box: in the run's font when that has it, else in the check-box font.
SymbolRun MakeCheckBoxRun(char16_t c, uint32_t size, const CharFormat& format, FontList& fonts);

/// The font that shows `c` where the run asks for `font`. A symbol font draws only the bytes of its table, as
/// U+0020..U+00FF or U+F020..U+F0FF; Word shows any other character from another font. The host would take
/// such a character in the symbol font for the byte that Windows-1252 gives it, another glyph or none.
FontId FontDrawingChar(char16_t c, FontId font, const FontList& fonts);

/// The character by which the host knows `c` of a symbol font: its byte read as Windows-1252.
char16_t FromSymbolFont(char16_t c);

}  // namespace nq

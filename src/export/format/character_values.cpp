/*
 * Reduces runs and styles to the same CharacterValues through one shared helper, so that the two
 * can be compared field by field.
 */
#include "export/format/character_values.h"

#include "core/code_pages.h"
#include "export/format/property_values.h"

namespace nq::exp {
namespace {

CharacterValues ValuesOfFont(const HostFontRecord& font, uint32_t fontEntry, int16_t raise, Color text,
                             Color background) {
  return {.font = fontEntry,
          .size = FontSizeOfHeight(font.height),
          .position = TwipsToHalfPoints(raise),
          .text = text,
          .background = background,
          .weight = font.weight,
          .underline = font.underline,
          .italic = font.italic,
          .strikeOut = font.strikeOut,
          .rightToLeft = font.charset == Charset::kHebrew || font.charset == Charset::kArabic};
}

}  // namespace

CharacterValues CharacterValuesOf(const BlockRun& run, const HostFontRecord& font, uint32_t fontEntry) {
  // Raise and colors come from the run, not from its font. Language and proofing exist only for
  // runs; a style keeps the defaults, 0 and false.
  CharacterValues values = ValuesOfFont(font, fontEntry, run.raise, run.text, run.background);
  values.language = run.language;
  values.noProof = run.field.state.Has(HostFieldState::kNoProof);
  return values;
}

CharacterValues CharacterValuesOf(const HostStyleRecord& style, uint32_t fontEntry) {
  return ValuesOfFont(style.font, fontEntry, style.raise, style.text, style.background);
}

}  // namespace nq::exp

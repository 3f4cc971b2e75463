/*
 * Spells host colours, switches, indents and font faces as WordprocessingML attributes, for the
 * writers of paragraph and run properties.
 */
#include "export/format/property_values.h"

#include <cstdlib>

#include "core/word_values.h"

namespace nq::exp {

std::string FormatColorHex(Color color) {
  // The markers are sorted out first, since their channels are no colour to print.
  switch (color) {
    case Color::kAutoText:
    case Color::kAutoBackground:
    case Color::kNoBackground:
    case Color::kUnset: return "auto";
    default: break;
  }
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string text;
  for (const uint8_t channel : {Red(color), Green(color), Blue(color)}) {
    // High digit first: 165 is 10 and 5, so "A5".
    text += kDigits[channel / 16];
    text += kDigits[channel % 16];
  }
  return text;
}

void WriteShading(xml::Node parent, Color color) {
  parent.AddWordVal(El::shd, ShadingPattern::clear)
      .SetWord(At::color, u"auto")
      .SetWord(At::fill, FormatColorHex(IsRgb(color) ? color : Color::kUnset));
}

void WriteOnOff(xml::Node parent, El name, bool on) {
  const xml::Node element = parent.AddWord(name);
  // A bare element means on, so off needs its value.
  if (!on) element.SetWord(At::val, OnOffName(false));
}

void SetFirstLineIndent(xml::Node ind, int32_t twips) {
  // The sign moves into the attribute's name: -360 becomes w:hanging 360.
  ind.SetWord(twips < 0 ? At::hanging : At::firstLine, std::abs(twips));
}

void SetFontFaces(xml::Node rFonts, std::u16string_view face) {
  for (const At script : {At::ascii, At::hAnsi, At::eastAsia, At::cs}) rFonts.SetWord(script, face);
}

}  // namespace nq::exp

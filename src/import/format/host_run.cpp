/*
 * Turns a run format and the font state chosen for it into the host's font and run records.
 * BuildHostRun takes the colours and raise from BuildHostStyleRun and adds what a style lacks: the
 * language, and white text on dark shading. The font record is built apart from both, from a copy
 * of the font list's entry.
 */
#include "import/format/host_run.h"

#include <algorithm>

#include "core/measures.h"
#include "core/numbers.h"

namespace nq {
namespace {

constexpr int64_t kMaxRaise = 960;

int64_t FontSizeInTwips(const CharFormat& format) {
  return int64_t{format.UsesComplexScript() ? format.sizeCs : format.size} * kTwipsPerHalfPoint;
}

/// A dotted or dashed line is still a line under the text, which the host draws straight.
HostUnderline ToHostUnderline(UnderlineStyle style) {
  switch (style) {
    case UnderlineStyle::none: return HostUnderline::kNone;
    case UnderlineStyle::double_: return HostUnderline::kDouble;
    case UnderlineStyle::words: return HostUnderline::kWordsOnly;
    case UnderlineStyle::wave:
    case UnderlineStyle::wavyDouble:
    case UnderlineStyle::wavyHeavy: return HostUnderline::kWave;
    default: return HostUnderline::kSingle;
  }
}

// A font with a set of its own keeps it, except Mac and hidden Hebrew or Arabic ones; an ANSI font
// takes the set of the text.
Charset HostFontCharset(const RunFontState& state, const FontList& fonts) {
  const Charset own = fonts.CharsetOf(state.font);
  if (own == Charset::kAnsi) return state.charset.value_or(Charset::kAnsi);
  return own == Charset::kMac || state.hidesFontCharset ? Charset::kAnsi : own;
}

int16_t RaiseInTwips(const CharFormat& format) {
  int64_t raise = int64_t{format.position} * kTwipsPerHalfPoint;
  // The shift is a quarter of the font size, on top of any stated position: at 12 points, 60
  // twips.
  if (format.verticalAlign == RunVerticalAlign::superscript) raise += FontSizeInTwips(format) / 4;
  if (format.verticalAlign == RunVerticalAlign::subscript) raise -= FontSizeInTwips(format) / 4;
  return static_cast<int16_t>(std::clamp(raise, -kMaxRaise, kMaxRaise));
}

}  // namespace

HostFontRecord BuildHostFont(const CharFormat& format, const RunFontState& state, const FontList& fonts) {
  const bool complexScript = format.UsesComplexScript();
  const bool bold = format.flags.Has(complexScript ? CharFlag::kBoldCs : CharFlag::kBold);

  HostFontRecord font = fonts[state.font];
  font.charset = HostFontCharset(state, fonts);
  // Saturated before it is negated, so the lowest result is -32767, which still fits.
  font.height = static_cast<int16_t>(-Saturate<int16_t>(FontSizeInTwips(format)));
  font.weight = bold ? HostFontRecord::kBoldWeight : HostFontRecord::kNormalWeight;
  font.italic = format.flags.Has(complexScript ? CharFlag::kItalicCs : CharFlag::kItalic);
  font.underline = ToHostUnderline(format.underline);
  font.strikeOut = format.flags.HasAny({CharFlag::kStrike, CharFlag::kDoubleStrike});
  return font;
}

BlockRun BuildHostStyleRun(const CharFormat& format, const Theme& theme) {
  const Color rgb = format.color.rgb == Color::kUnset ? Color::kAutoText : format.color.rgb;

  BlockRun run;
  run.raise = RaiseInTwips(format);
  // A theme colour wins over the stated RGB, which counts only when the theme gives none.
  run.text = theme.ResolveThemeColor(format.color.theme).value_or(rgb);
  run.background = format.highlight != Color::kUnset
                       ? format.highlight
                       : ResolveShadingColor(format.shading, Color::kAutoBackground, theme);
  return run;
}

BlockRun BuildHostRun(const CharFormat& format, const RunFontState& state, const Theme& theme) {
  BlockRun run = BuildHostStyleRun(format, theme);
  // UINT16_MAX itself is left out too; the record then keeps its default language.
  if (state.language != kNoLanguage && state.language < UINT16_MAX)
    run.language = static_cast<uint16_t>(state.language);
  // Only automatic text turns white; a stated colour stays, and so does text with a highlight.
  if (run.text == Color::kAutoText && format.highlight == Color::kUnset &&
      IsTooDarkForBlackText(run.background)) {
    run.text = Color::kWhite;
  }
  return run;
}

}  // namespace nq

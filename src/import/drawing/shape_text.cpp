#include "import/drawing/shape_text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "core/color.h"
#include "core/drawing_values.h"
#include "core/flags.h"
#include "core/numbers.h"
#include "core/word_values.h"
#include "import/ooxml/attributes.h"
#include "import/ooxml/color_reader.h"

namespace nq {
namespace {

constexpr std::array kLevels{El::lvl1pPr, El::lvl2pPr, El::lvl3pPr, El::lvl4pPr, El::lvl5pPr,
                             El::lvl6pPr, El::lvl7pPr, El::lvl8pPr, El::lvl9pPr};

std::optional<Jc> ToWordAlignment(std::optional<ooxml::TextAlignType> type) {
  if (!type) return std::nullopt;
  switch (*type) {
    using enum ooxml::TextAlignType;
    case ctr: return Jc::center;
    case dist: return Jc::distribute;
    case just:
    case justLow: return Jc::both;
    case l: return Jc::left;
    case r: return Jc::right;
    case thaiDist: return Jc::thaiDistribute;
  }
  return std::nullopt;
}

// In the order of DrawingML's underline types.
constexpr UnderlineStyle kWordUnderlines[] = {
    UnderlineStyle::dash,          UnderlineStyle::dashedHeavy, UnderlineStyle::dashLong,
    UnderlineStyle::dashLongHeavy, UnderlineStyle::double_,     UnderlineStyle::dotDash,
    UnderlineStyle::dashDotHeavy,  UnderlineStyle::dotDotDash,  UnderlineStyle::dashDotDotHeavy,
    UnderlineStyle::dotted,        UnderlineStyle::dottedHeavy, UnderlineStyle::thick,
    UnderlineStyle::none,          UnderlineStyle::single,      UnderlineStyle::wave,
    UnderlineStyle::wavyDouble,    UnderlineStyle::wavyHeavy,   UnderlineStyle::words};
static_assert(std::size(kWordUnderlines) == kVocabularySize<ooxml::TextUnderlineType>);

std::optional<UnderlineStyle> ToWordUnderline(std::optional<ooxml::TextUnderlineType> type) {
  return type ? std::optional(kWordUnderlines[ToUnderlying(*type)]) : std::nullopt;
}

/// What DrawingML says of the look of a run that a story keeps.
struct RunLook {
  std::optional<int32_t> size;  // hundredths of a point
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<UnderlineStyle> underline;
  std::optional<Color> color;
  std::u16string_view latinFont;

  /// What an `a:rPr`, `a:defRPr` or `a:endParaRPr` says replaces what was said before.
  void Update(const Element& properties, const Theme& theme) {
    ooxml::Update(size, ooxml::ParseAttribute(properties, At::sz, ParseInt32));
    ooxml::Update(bold, ooxml::FlagAttribute(properties, At::b));
    ooxml::Update(italic, ooxml::FlagAttribute(properties, At::i));
    ooxml::Update(underline,
                  ToWordUnderline(ooxml::NameAttribute<ooxml::TextUnderlineType>(properties, At::u)));
    if (const auto fill = properties.Child(Ns::a, El::solidFill))
      ooxml::Update(color, ooxml::ReadColorElement(*fill, theme).rgb);
    if (const auto latin = properties.Child(Ns::a, El::latin)) {
      const std::u16string_view typeface = ooxml::TextAttribute(*latin, At::typeface);
      if (!typeface.empty()) latinFont = typeface;
    }
  }
};

/// What DrawingML says of a paragraph that a story keeps, with the look that its runs start from.
struct ParagraphLook {
  std::optional<Jc> alignment;
  RunLook run;

  /// What an `a:pPr`, or a level of a list style, says replaces what was said before.
  void Update(const Element& properties, const Theme& theme) {
    ooxml::Update(alignment,
                  ToWordAlignment(ooxml::NameAttribute<ooxml::TextAlignType>(properties, At::algn)));
    if (const auto defaults = properties.Child(Ns::a, El::defRPr)) run.Update(*defaults, theme);
  }
};

using ListStyle = std::array<ParagraphLook, kLevels.size()>;

/// Each level looks as `a:defPPr` says, and then as its own properties say.
ListStyle ReadListStyle(const std::optional<Element>& style, const Theme& theme) {
  ListStyle levels;
  if (!style) return levels;
  if (const auto defaults = style->Child(Ns::a, El::defPPr)) {
    for (ParagraphLook& level : levels) level.Update(*defaults, theme);
  }
  for (size_t index = 0; index < kLevels.size(); ++index) {
    if (const auto level = style->Child(Ns::a, kLevels[index])) levels[index].Update(*level, theme);
  }
  return levels;
}

/// `+mn-lt` and `+mj-lt` stand for the theme's minor and major Latin fonts.
void WriteLatinFont(std::u16string_view typeface, xml::Node fonts) {
  if (typeface == u"+mn-lt" || typeface == u"+mj-lt") {
    const ThemeFontSlot slot = typeface == u"+mn-lt" ? ThemeFontSlot::minorHAnsi : ThemeFontSlot::majorHAnsi;
    fonts.SetWord(At::asciiTheme, slot).SetWord(At::hAnsiTheme, slot);
  } else if (!typeface.starts_with(u'+')) {
    fonts.SetWord(At::ascii, typeface).SetWord(At::hAnsi, typeface);
  }
}

void WriteRunProperties(const RunLook& look, xml::Node properties) {
  if (!look.latinFont.empty()) WriteLatinFont(look.latinFont, properties.AddWord(El::rFonts));
  if (look.bold) properties.AddWordVal(El::b, *look.bold);
  if (look.italic) properties.AddWordVal(El::i, *look.italic);
  if (look.color) properties.AddWordVal(El::color, FormatHexRgb(*look.color));
  // Hundredths of a point become half points.
  if (look.size) properties.AddWordVal(El::sz, std::clamp(*look.size / 50, 2, 3276));
  if (look.underline) properties.AddWordVal(El::u, *look.underline);
}

void WriteParagraphProperties(const ParagraphLook& look, const std::optional<Element>& mark,
                              const Theme& theme, xml::Node properties) {
  // DrawingML text has no space between its paragraphs and single lines unless it says otherwise; the styles
  // of the story would give it those of the body.
  properties.AddWord(El::spacing)
      .SetWord(At::before, 0)
      .SetWord(At::after, 0)
      .SetWord(At::line, 240)
      .SetWord(At::lineRule, LineRule::auto_);
  if (look.alignment) properties.AddWordVal(El::jc, *look.alignment);
  RunLook markLook = look.run;
  if (mark) markLook.Update(*mark, theme);
  WriteRunProperties(markLook, properties.AddWord(El::rPr));
}

/// An `a:r`, an `a:fld` with the text that it shows, or an `a:br`.
void WriteRun(const Element& run, RunLook look, const Theme& theme, xml::Node paragraph) {
  if (const auto properties = run.Child(Ns::a, El::rPr)) look.Update(*properties, theme);
  const xml::Node out = paragraph.AddWord(El::r);
  WriteRunProperties(look, out.AddWord(El::rPr));
  if (run.Is(Ns::a, El::br)) {
    out.AddWord(El::br);
  } else if (const auto text = run.Child(Ns::a, El::t)) {
    out.AddWord(El::t).SetText(text->Text());
  }
}

void WriteParagraph(const Element& paragraph, const ListStyle& levels, const Theme& theme, xml::Node story) {
  const auto properties = paragraph.Child(Ns::a, El::pPr);
  const int32_t level = properties ? ooxml::ParseAttribute(*properties, At::lvl, ParseInt32).value_or(0) : 0;
  ParagraphLook look = levels[std::clamp<int32_t>(level, 0, levels.size() - 1)];
  if (properties) look.Update(*properties, theme);

  const xml::Node out = story.AddWord(El::p);
  WriteParagraphProperties(look, paragraph.Child(Ns::a, El::endParaRPr), theme, out.AddWord(El::pPr));
  for (const Element& child : paragraph.Children()) {
    const El name = child.NameIn(Ns::a);
    if (name == El::r || name == El::fld || name == El::br) WriteRun(child, look.run, theme, out);
  }
}

}  // namespace

std::shared_ptr<const ParsedPart> WriteShapeTextAsStory(const Element& body, const Theme& theme) {
  if (body.Text().empty()) return nullptr;
  const ListStyle levels = ReadListStyle(body.Child(Ns::a, El::lstStyle), theme);
  CDoxDomTree story(Ns::w, El::txbxContent);
  for (const Element& paragraph : body.Children()) {
    if (paragraph.Is(Ns::a, El::p)) WriteParagraph(paragraph, levels, theme, story.Root());
  }
  return std::make_shared<const ParsedPart>(std::move(story));
}

}  // namespace nq

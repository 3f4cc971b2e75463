/*
 * Writes the children of a w:rPr for runs, paragraph marks and styles as differences to what they
 * inherit. WriteRunProps first works out the values that the paragraph style and then the
 * character style leave in force; WriteStyleRunProps takes them from the style's base. Both hand
 * them to a RunPropsWriter, which decides value by value whether to write. Its calls keep to the
 * schema's order for w:rPr, with w:rStyle before them and w:lang after them.
 */
#include "export/format/run_props.h"

#include "core/word_values.h"
#include "export/format/property_values.h"

namespace nq::exp {
namespace {

using Attribute = HostStyleAttribute;

constexpr auto kAllAttributes = Flags<Attribute>::FromBits(UINT32_MAX);

/// The values that hold in a run of this character style before the run says anything.
CharacterValues ApplyCharacterStyle(CharacterValues values, const ExportStyleEntry& style) {
  // The record's attributes tell which values the style sets. The others stay as the paragraph
  // style left them.
  const Flags<Attribute> sets = style.record->attributes;
  const CharacterValues& own = style.characters;
  if (sets.Has(Attribute::kFace)) values.font = own.font;
  if (sets.Has(Attribute::kSize)) values.size = own.size;
  if (sets.Has(Attribute::kWeight)) values.weight = own.weight;
  if (sets.Has(Attribute::kItalic)) values.italic = own.italic;
  if (sets.Has(Attribute::kUnderline)) values.underline = own.underline;
  if (sets.Has(Attribute::kStrikeOut)) values.strikeOut = own.strikeOut;
  if (sets.Has(Attribute::kRaise)) values.position = own.position;
  if (sets.Has(Attribute::kColor)) values.text = own.text;
  if (sets.Has(Attribute::kBackground)) values.background = own.background;
  return values;
}

/// What both styles switch on, Word switches off again; to the host it stays on.
Flags<Attribute> TogglesSetTwice(const CharacterValues& paragraph, const ExportStyleEntry& characterStyle) {
  const CharacterValues& own = characterStyle.characters;
  Flags<Attribute> twice;
  // Weight is a toggle in the package only as bold or not, so two equal weights other than bold do
  // not count.
  twice.Set(Attribute::kWeight,
            paragraph.weight == HostFontRecord::kBoldWeight && own.weight == paragraph.weight);
  twice.Set(Attribute::kItalic, paragraph.italic && own.italic);
  twice.Set(Attribute::kStrikeOut, paragraph.strikeOut && own.strikeOut);
  // The style's values are filled in even where its record does not set them, so the result is cut
  // down to the attributes that it does set.
  return twice & characterStyle.record->attributes;
}

UnderlineStyle UnderlineStyleOf(HostUnderline underline) {
  if (IsWordsUnderline(underline)) return UnderlineStyle::words;
  if (IsWavyUnderline(underline)) return UnderlineStyle::wave;
  if (underline == HostUnderline::kDouble) return UnderlineStyle::double_;
  // An underline that none of the tests knows becomes none.
  return underline == HostUnderline::kSingle ? UnderlineStyle::single : UnderlineStyle::none;
}

/// Writes the elements from w:rFonts to w:rtl.
struct RunPropsWriter {
  xml::Node rPr;
  const CharacterValues& own;
  const CharacterValues* base;
  // Must be false when `base` is null, since Changes reads through `base` once this is true. It
  // can be false with a base as well; the base then still serves for the direction and the
  // underline.
  bool compares;                   // with the base; else all of `stated` is written
  Flags<Attribute> stated;         // the values of `own` that mean anything
  // Example: paragraph style, character style and run are all bold. The run equals its base, yet
  // Word would show it as not bold, so w:b is written again.
  Flags<Attribute> restated = {};  // written even when the base has the same value

  void Write(const ExportFontTable& fonts) const {
    WriteFonts(fonts);
    WriteToggle(El::b, El::bCs, Changes(Attribute::kWeight, &CharacterValues::weight),
                own.weight == HostFontRecord::kBoldWeight);
    WriteToggle(El::i, El::iCs, Changes(Attribute::kItalic, &CharacterValues::italic), own.italic);
    if (Changes(Attribute::kStrikeOut, &CharacterValues::strikeOut))
      WriteOnOff(rPr, El::strike, own.strikeOut);
    // Not compared with the base: it is written whenever the run has it.
    if (own.noProof) rPr.AddWord(El::noProof);
    if (Changes(Attribute::kColor, &CharacterValues::text))
      rPr.AddWordVal(El::color, FormatColorHex(own.text));
    if (Changes(Attribute::kRaise, &CharacterValues::position)) rPr.AddWordVal(El::position, own.position);
    WriteSize();
    WriteUnderline();
    if (Changes(Attribute::kBackground, &CharacterValues::background)) WriteShading(rPr, own.background);
    if (ChangesDirection()) WriteOnOff(rPr, El::rtl, own.rightToLeft);
  }

  template <class Value>
  bool Changes(Attribute attribute, Value CharacterValues::*value) const {
    return stated.Has(attribute) && (!compares || restated.Has(attribute) || own.*value != base->*value);
  }

  // Without a base the direction is written even when it is left to right.
  bool ChangesDirection() const { return !base || own.rightToLeft != base->rightToLeft; }

  void WriteFonts(const ExportFontTable& fonts) const {
    // Font 0 names no face. Right-to-left text gets its face even where the style's record does
    // not set one.
    if (own.font == 0 || !(stated.Has(Attribute::kFace) || own.rightToLeft)) return;
    // A change of direction writes the face again although the font is the same.
    if (compares && !ChangesDirection() && own.font == base->font) return;
    SetFontFaces(rPr.AddWord(El::rFonts), fonts.Get(own.font).name);
  }

  // Right-to-left text obeys only the complex-script twin of a property, so there it is always written.
  void WriteToggle(El name, El complexName, bool changes, bool on) const {
    if (changes) WriteOnOff(rPr, name, on);
    if (changes || own.rightToLeft) WriteOnOff(rPr, complexName, on);
  }

  void WriteSize() const {
    const bool changes = Changes(Attribute::kSize, &CharacterValues::size);
    if (changes) rPr.AddWordVal(El::sz, own.size);
    // As with the toggles, right-to-left text needs the complex-script size even when w:sz is left
    // out.
    if (changes || own.rightToLeft) rPr.AddWordVal(El::szCs, own.size);
  }

  void WriteUnderline() const {
    if (!Changes(Attribute::kUnderline, &CharacterValues::underline)) return;
    // Without a base there is no underline to cancel, so none is left out. With one, "none" is
    // written to switch off what is inherited.
    if (base || own.underline != HostUnderline::kNone) rPr.AddWordVal(El::u, UnderlineStyleOf(own.underline));
  }
};

void WriteLanguage(xml::Node rPr, uint16_t language, LanguageTags& languages) {
  const std::u16string_view tag = languages.FormatLanguageTag(language);
  if (!tag.empty()) rPr.AddWordVal(El::lang, tag).SetWord(At::eastAsia, tag).SetWord(At::bidi, tag);
}

}  // namespace

void WriteRunProps(xml::Node rPr, const CharacterValues& run, const ExportStyleEntry* paragraphStyle,
                   const ExportStyleEntry* characterStyle, FormatTables& tables) {
  CharacterValues base = paragraphStyle ? paragraphStyle->characters : CharacterValues{};
  Flags<Attribute> restated;
  if (characterStyle) {
    rPr.AddWordVal(El::rStyle, characterStyle->id);
    // Has to come before the next line, which overwrites the paragraph style's values that this
    // compares.
    restated = TogglesSetTwice(base, *characterStyle);
    base = ApplyCharacterStyle(base, *characterStyle);
  }
  // With a character style alone, the base is the default CharacterValues with that style applied.
  const bool hasBase = paragraphStyle || characterStyle;
  RunPropsWriter{rPr, run, hasBase ? &base : nullptr, hasBase, kAllAttributes, restated}.Write(tables.fonts);
  // A run whose language is 0 gets no w:lang and keeps the inherited one.
  if (run.language != 0) WriteLanguage(rPr, run.language, tables.languages);
}

void WriteStyleRunProps(xml::Node rPr, const ExportStyleEntry& style, FormatTables& tables) {
  const CharacterValues* base = style.base ? &style.base->characters : nullptr;
  // A style on a character style is not compared with it: it writes all that its record sets, even
  // values equal to the base's.
  const bool compares = base && style.base->IsParagraphStyle();
  // A character style must not state values that its record leaves open, or it would override
  // those of the paragraph style. A paragraph style has a say in all of them.
  const Flags<Attribute> stated = style.IsCharacterStyle() ? style.record->attributes : kAllAttributes;
  RunPropsWriter{rPr, style.characters, base, compares, stated}.Write(tables.fonts);
  // Styles without a base state a language, formatted from 0, which the styles built on them
  // inherit.
  if (!base) WriteLanguage(rPr, 0, tables.languages);
}

}  // namespace nq::exp

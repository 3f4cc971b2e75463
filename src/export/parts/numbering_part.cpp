/*
 * Writes the numbering part: first a w:abstractNum for each list definition, then a w:num for each
 * instance, an order the schema demands. An instance points to its definition by number and can
 * replace single levels. Definitions and overrides share the same code for a level, so both state
 * a level in full. Without definitions there is no part.
 */
#include <span>

#include "core/word_values.h"
#include "export/format/property_values.h"
#include "export/parts/format_parts.h"

namespace nq::exp {
namespace {

NumberFormat NumberFormatName(HostNumberingKind kind) {
  switch (kind) {
    case HostNumberingKind::kBullet: return NumberFormat::bullet;
    case HostNumberingKind::kDecimal: return NumberFormat::decimal;
    case HostNumberingKind::kLowerLetter: return NumberFormat::lowerLetter;
    case HostNumberingKind::kUpperLetter: return NumberFormat::upperLetter;
    case HostNumberingKind::kUpperRoman: return NumberFormat::upperRoman;
    case HostNumberingKind::kLowerRoman: return NumberFormat::lowerRoman;
    case HostNumberingKind::kNone: break;
  }
  return NumberFormat::none;
}

std::u16string ComputeLevelText(const ListLevelDef& level, const ListDefinition& definition) {
  std::u16string text;
  // With upper levels shown, level 2 gets the texts of levels 0, 1 and 2 joined, while level 0 has
  // nothing above it. The upper texts come from the definition even when the level is an override,
  // so other overrides of the same instance have no effect here.
  if (definition.showsUpperLevels) {
    for (const ListLevelDef& upper : std::span(definition.levels).first(level.level))
      text += BuildLevelText(upper);
  }
  return text + BuildLevelText(level);
}

void WriteLevelIndents(xml::Node lvl, const ListLevelDef& level) {
  if (level.leftIndent == 0 && level.firstLineIndent == 0) return;
  const xml::Node pPr = lvl.AddWord(El::pPr);
  // With a hanging number, the tab behind it must stop where the text begins. A left indent of 720
  // and a first line of -360 put the number at 360 and the tab stop at 720.
  if (level.firstLineIndent < 0 && level.leftIndent != 0 && level.Separator() == LevelSuffix::tab) {
    pPr.AddWord(El::tabs).AddWordVal(El::tab, TabJc::num).SetWord(At::pos, level.leftIndent);
  }
  SetFirstLineIndent(pPr.AddWord(El::ind).SetWord(At::left, level.leftIndent), level.firstLineIndent);
}

// Reduces the host's underlines to none, words, double or single. The test for words comes before
// the one for double and wins if both hold. A bullet is never underlined.
UnderlineStyle NumberUnderlineOf(const ListLevelDef& level) {
  const HostUnderline underline = StraightUnderline(level.characters.underline);
  if (level.IsBullet() || underline == HostUnderline::kNone) return UnderlineStyle::none;
  if (IsWordsUnderline(underline)) return UnderlineStyle::words;
  return IsDoubleUnderline(underline) ? UnderlineStyle::double_ : UnderlineStyle::single;
}

// Every value is stated, or the number would take it from the paragraph mark.
void WriteLevelRunProps(xml::Node rPr, const ListLevelDef& level, const ExportFontTable& fonts) {
  const CharacterValues& values = level.characters;
  // Font 0 means that the level names no font; it is the one property here that can go unstated.
  if (values.font != 0) {
    SetFontFaces(rPr.AddWord(El::rFonts).SetWord(At::hint, FontHint::default_), fonts.Get(values.font).name);
  }
  rPr.AddWordVal(El::b, OnOffName(level.IsBold()));
  // Italic and strikeout are written as off for a bullet, whatever its character values say.
  rPr.AddWordVal(El::i, OnOffName(values.italic && !level.IsBullet()));
  rPr.AddWordVal(El::strike, OnOffName(values.strikeOut && !level.IsBullet()));
  rPr.AddWordVal(El::color, FormatColorHex(values.text));
  rPr.AddWordVal(El::position, 0);
  rPr.AddWordVal(El::sz, values.size);
  rPr.AddWordVal(El::u, NumberUnderlineOf(level));
  WriteShading(rPr, values.background);
}

// A list of bullets can hold numbered levels: those above a bullet that interrupts a numbered list, and one
// that a numbered paragraph adds below a bullet. Such a level is written with its own start, number text and
// looks, not as a bullet.
void WriteNumberingLevel(xml::Node parent, const ListLevelDef& level, const ListDefinition& definition,
                         const ExportFontTable& fonts) {
  const xml::Node lvl = parent.AddWord(El::lvl).SetWord(At::ilvl, level.level);
  // The schema fixes the sequence of these children: start, numFmt, pStyle, suff, lvlText, pPr,
  // rPr.
  lvl.AddWordVal(El::start, level.start);
  lvl.AddWordVal(El::numFmt, NumberFormatName(level.kind));
  if (level.style) lvl.AddWordVal(El::pStyle, level.style->id);
  lvl.AddWordVal(El::suff, level.Separator());
  lvl.AddWordVal(El::lvlText, ComputeLevelText(level, definition));
  WriteLevelIndents(lvl, level);
  // A level that is not defined still gets its number format and text, but no run properties.
  if (level.defined) WriteLevelRunProps(lvl.AddWord(El::rPr), level, fonts);
}

void WriteAbstractNum(xml::Node abstractNum, const ListDefinition& definition, const ExportFontTable& fonts) {
  abstractNum.AddWordVal(El::multiLevelType,
                         definition.multilevel ? MultiLevelType::multilevel : MultiLevelType::singleLevel);
  // A list with one level writes level 0 alone; a multilevel one writes all kListLevelCount
  // levels, defined or not. The definition must hold that many, since first() does not check the
  // count.
  for (const ListLevelDef& level :
       std::span(definition.levels).first(definition.multilevel ? kListLevelCount : 1)) {
    WriteNumberingLevel(abstractNum, level, definition, fonts);
  }
}

void WriteNum(xml::Node num, const ListInstance& instance, const FormatTables& tables) {
  num.AddWordVal(El::abstractNumId, instance.definition);
  // The same number serves as index into the definitions and as abstractNumId. This holds because
  // WriteNumberingPart numbers the definitions from 0 in the order of this list.
  const ListDefinition& definition = tables.lists.Definitions()[instance.definition];
  for (const auto& [index, level] : instance.overrides) {
    WriteNumberingLevel(num.AddWord(El::lvlOverride).SetWord(At::ilvl, index), level, definition,
                        tables.fonts);
  }
}

}  // namespace

void WriteNumberingPart(ExportPackage& target, const FormatTables& tables) {
  if (tables.lists.Definitions().empty()) return;
  CDoxPackagePart& part = AddPackagePart(target, u"/word/numbering.xml", ContentType::kNumbering).part;
  const xml::Node numbering = part.Root();
  size_t abstractNumId = 0;
  for (const ListDefinition& definition : tables.lists.Definitions()) {
    WriteAbstractNum(numbering.AddWord(El::abstractNum).SetWord(At::abstractNumId, abstractNumId++),
                     definition, tables.fonts);
  }
  // Incremented before use, so the first instance gets 1. In a paragraph, a w:numId of 0 means "no
  // numbering" and cannot name a list.
  size_t numId = 0;
  for (const ListInstance& instance : tables.lists.Instances()) {
    WriteNum(numbering.AddWord(El::num).SetWord(At::numId, ++numId), instance, tables);
  }
  part.Finish();
}

}  // namespace nq::exp

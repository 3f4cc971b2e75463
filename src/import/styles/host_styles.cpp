/*
 * Turns the imported styles into the host's style records and later corrects the tab stops of the
 * table of contents styles. Each record is filled in steps: name and links, then run format, then
 * paragraph format with its list. AdoptTocTabStops finds a record by its host number, so
 * ApplyStylesToHost has to run first.
 */
#include "import/styles/host_styles.h"

#include <algorithm>

#include "core/string_pool.h"
#include "hostdoc/format/builtin_styles.h"
#include "import/format/host_paragraph.h"
#include "import/format/host_run.h"
#include "import/styles/list_counters.h"

namespace nq {
namespace {

// Works on the property list rather than on the finished format, because the format has a value
// for everything and cannot tell what a style or one of its bases set.
Flags<HostStyleAttribute> AttributesGivenBy(const RunPropertyList& list) {
  using enum HostStyleAttribute;
  Flags<HostStyleAttribute> given;
  // The record's one face is the font of an ASCII letter. A style that names only another script's font would
  // otherwise force the document's default face on its Latin text.
  given.Set(kFace, list.fonts[ToUnderlying(FontSlot::kAscii)].given);
  given.Set(kSize, list.size.has_value());
  given.Set(kWeight, list.flags.Mentions(CharFlag::kBold));
  given.Set(kItalic, list.flags.Mentions(CharFlag::kItalic));
  given.Set(kUnderline, list.underline.has_value());
  given.Set(kStrikeOut,
            list.flags.Mentions(CharFlag::kStrike) || list.flags.Mentions(CharFlag::kDoubleStrike));
  given.Set(kRaise, list.position || list.verticalAlign);
  given.Set(kColor, list.color.has_value());
  given.Set(kBackground, list.shading || list.highlight);
  return given;
}

/// A character style carries only what it sets; one that sets nothing keeps the document defaults.
void ClearAttributesNotGiven(HostStyleRecord& record) {
  using enum HostStyleAttribute;
  // With no attribute given at all, nothing counts as lacking and the record stays as it is. A
  // style that gives only its weight keeps that, and loses face, height, colors and the rest.
  const auto lacks = [&](HostStyleAttribute attribute) {
    return !record.attributes.Empty() && !record.attributes.Has(attribute);
  };
  HostFontRecord& font = record.font;
  if (lacks(kFace)) {
    font.SetFaceName({});
    font.charset = Charset::kAnsi;
    font.pitchAndFamily = 0;
  }
  if (lacks(kSize)) font.height = 0;
  if (lacks(kWeight)) font.weight = 0;
  if (lacks(kItalic)) font.italic = false;
  if (lacks(kUnderline)) font.underline = HostUnderline::kNone;
  if (lacks(kStrikeOut)) font.strikeOut = false;
  if (lacks(kRaise)) record.raise = 0;
  if (lacks(kColor)) record.text = Color();
  if (lacks(kBackground)) record.background = Color();
}

HostStyleRecord StartStyleRecord(const ImportedStyle& style, const StyleSheet& sheet) {
  // A missing style becomes 0, so the lookup in the sheet is never made with kNoStyle.
  const auto numberOf = [&](StyleIndex index) {
    return static_cast<int16_t>(index == kNoStyle ? 0 : sheet.At(index)->hostNumber);
  };
  HostStyleRecord record;
  record.name = style.name;
  record.type = style.type == StyleType::character ? HostStyleType::kCharacter : HostStyleType::kParagraph;
  record.builtin = style.builtin;
  record.basedOn = numberOf(style.basedOn);
  // A style followed by itself leaves `next` at the record's default.
  if (numberOf(style.next) != style.hostNumber) record.next = numberOf(style.next);
  return record;
}

void SetStyleRunFormat(const ImportedStyle& style, FontList& fonts, const Theme& theme,
                       HostStyleRecord& record) {
  const CharFormat& format = style.formats.run;
  const BlockRun run = BuildHostStyleRun(format, theme);
  record.font = BuildHostFont(format, SelectFontForStyle(format, fonts), fonts);
  record.raise = run.raise;
  record.text = run.text;
  record.background = run.background;
  if (record.type == HostStyleType::kCharacter) {
    record.attributes = AttributesGivenBy(style.properties.run);
    // Comes last, since it clears font, raise and color fields that the lines above have just
    // filled from the full format.
    ClearAttributesNotGiven(record);
  }
}

}  // namespace

void HostStyles::ApplyStylesToHost(const StyleSheet& sheet, const Numbering& numbering, FontList& fonts,
                                   const Theme& theme, const DocumentSettings& settings) {
  CStringPool listTexts;
  for (const ImportedStyle& style : sheet.Styles()) {
    if (!style.goesToHost) continue;

    // Records are appended in the order of the sheet, and that position has to agree with the
    // style's host number. The reference holds only until the next record is appended.
    HostStyleRecord& record = data_.styles.emplace_back(StartStyleRecord(style, sheet));
    SetStyleRunFormat(style, fonts, theme, record);

    // A copy, because converting the list level writes the level's own paragraph properties into
    // it. The imported style must keep its formats for later readers.
    ParagraphFormat paragraph = style.formats.paragraph;
    std::optional<HostParaNumbering> list;
    if (paragraph.numId != 0) {
      list = ListCounters::ConvertStyleLevel(paragraph, style.formats.run, numbering, fonts, listTexts);
      // The ids were given out by the local pool and mean nothing to the host. Each text is added
      // to the document's strings and the id replaced by the new one.
      for (uint32_t* id : {&list->textBefore, &list->textAfter, &list->bulletFont}) {
        *id = data_.strings.Add(listTexts.Get(*id));
      }
    }
    record.paragraph = BuildHostParagraphFormat(paragraph, list, {.isStyle = true}, settings, theme);
  }
}

void HostStyles::AdoptTocTabStops(const ImportedStyle& style, const HostParaFormatEx& paragraph) {
  // The style is marked as done here, even if its tab stops are then not taken, so a second
  // paragraph gets no chance. Other styles never enter the set.
  if (!style.IsTocStyle() || !adopted_.insert(style.index).second) return;

  const bool reachesMargin =
      std::any_of(paragraph.tabs.begin(), paragraph.tabs.end(),
                  [](const HostTabStop& tab) { return tab.kind == HostTabKind::kRightMargin; });
  // The levels take whatever tab stops the paragraph has, even none. The heading takes them only
  // when one of them is at the right margin.
  if (reachesMargin || style.builtin != kBuiltinTocHeading) {
    // Host numbers start at 1 and the records at 0, so style number 3 is the record at index 2.
    data_.styles[style.hostNumber - 1].paragraph.tabs = paragraph.tabs;
  }
}

}  // namespace nq

/*
 * Converts a paragraph's list reference into the host's numbering record, its label format and its
 * separator. ConvertImportedLevel finds the level, counts the item, and then writes plain text, a
 * bullet or a number. Three states are carried from item to item: the counters of each list
 * definition, the labels that the host has open on each level, and the sequences that the host
 * counts by itself. Each call changes them, so paragraphs must come once each and in document
 * order.
 */
#include "import/styles/list_counters.h"

#include <algorithm>
#include <utility>

#include "core/measures.h"
#include "core/numbers.h"
#include "core/string_pool.h"
#include "core/text.h"
#include "hostdoc/format/host_text.h"
#include "import/format/font_selector.h"
#include "import/format/font_slot.h"

namespace nq {

/// A paragraph's place in its list.
struct ListCounters::Item {
  const ImportedNum& num;
  int ilvl;
  const ImportedLevel& level;  // the instance's own when it overrides that of the definition
  DefinitionCounter& counters;

  const ImportedAbstractNum& List() const { return *num.definition; }
  LevelCounter& Counter() const { return counters.levels[ilvl]; }
};

namespace {

constexpr std::u16string_view kSymbolFace = u"Symbol";
constexpr uint8_t kSymbolBullet = 0xB7;
constexpr char16_t kLastHostAffixChar = 0xFF;

uint8_t ToHostSeparator(LevelSuffix suffix) {
  constexpr uint8_t kNothing = 1;
  return suffix == LevelSuffix::tab ? host_char::kTab : suffix == LevelSuffix::space ? u' ' : kNothing;
}

void SetHostListKind(NumberFormat format, int64_t value, HostParaNumbering& numbering) {
  constexpr int64_t kRomanLimit = 4000;
  switch (format) {
    case NumberFormat::lowerLetter: numbering.kind = HostNumberingKind::kLowerLetter; break;
    case NumberFormat::upperLetter: numbering.kind = HostNumberingKind::kUpperLetter; break;
    case NumberFormat::lowerRoman: numbering.kind = HostNumberingKind::kLowerRoman; break;
    case NumberFormat::upperRoman: numbering.kind = HostNumberingKind::kUpperRoman; break;
    default: numbering.kind = HostNumberingKind::kDecimal;
  }
  // Roman numbers start over at 4000, so 4001 becomes 1. Whatever then lies outside 1 to 65535 is
  // written as 1: 4000 leaves 0 and gives 1, and so does a decimal 70000.
  if (format == NumberFormat::lowerRoman || format == NumberFormat::upperRoman) value %= kRomanLimit;
  numbering.start = value >= 1 && value <= UINT16_MAX ? static_cast<uint16_t>(value) : 1;
}

/// The record has one byte for a single character; anything else goes as a text.
void SetAffix(std::u16string_view affix, CStringPool& texts, char16_t& character, uint32_t& textId) {
  // A ")" fits the record. An en dash, U+2013, lies above 0xFF and goes as a text, and so does an
  // empty affix.
  if (affix.size() == 1 && affix[0] <= kLastHostAffixChar) {
    character = affix[0];
  } else {
    textId = texts.Add(affix);
  }
}

/// The instance's own level where it overrides that of the definition.
const ImportedLevel* LevelOfInstance(const ImportedNum& num, int ilvl) {
  // An override may give only a start value. The definition's level then still applies, and the
  // result is null when the definition has none either.
  const auto& levelOverride = num.overrides[ilvl];
  return levelOverride && levelOverride->level ? levelOverride->level : num.definition->levels[ilvl];
}

CharFormat LabelFormatOf(const ImportedLevel& level, const CharFormat& run) {
  CharFormat label = run;
  // Theme fonts of the run are dropped before the level's properties are applied, so one that the
  // level itself names is kept.
  for (RunFont& font : label.fonts) font.themeFont.reset();
  ApplyRunProperties(label, level.run, ApplyMode::kPlain);
  return label;
}

}  // namespace

ListCounters::ListCounters(const Numbering& numbering, FontList& fonts, CStringPool& texts)
    : numbering_(numbering), fonts_(fonts), texts_(texts) {}

// Changes `paragraph` as well: the level's paragraph properties are written into it. Without a
// valid list level, nothing is changed or counted and the result is empty.
ConvertedLevel ListCounters::ConvertImportedLevel(ParagraphFormat& paragraph, const CharFormat& run) {
  ConvertedLevel converted;
  const std::optional<Item> item = FindItem(paragraph);
  if (!item) return converted;

  const ImportedLevel& level = item->level;
  ApplyListLevelProperties(paragraph, level.paragraph);
  converted.labelFormat = LabelFormatOf(level, run);

  HostParaNumbering numbering;
  numbering.level = static_cast<uint16_t>(item->ilvl + 1);
  numbering.separator = ToHostSeparator(level.suffix);
  // Every item is counted, also one that shows a bullet or no number, so that later items of the
  // list get the right value. Counting also sets the restart flag that ContinueSequence reads.
  const int64_t value = Count(*item, numbering);

  const NumberFormat format = level.ShownFormat();
  if (format == NumberFormat::none) {
    converted.label = level.text.Literal();
  } else if (format == NumberFormat::bullet && !level.text.text.empty()) {
    MapSymbolBullet(level.text.text.front(), converted.labelFormat, run, numbering);
  } else if (level.text.HasNumber()) {
    SetHostListKind(format, value, numbering);
    SetAffixes(*item, value, numbering);
    // Needs the kind and start value from SetHostListKind: the kind selects the sequence, and the
    // start is the number to be compared with it.
    ContinueSequence(*item, numbering);
  }

  // Without a host list item there is no record to carry the separator, so it is handed over by
  // itself, unless the level wants none.
  if (numbering.IsListItem()) {
    converted.numbering = numbering;
  } else if (level.suffix != LevelSuffix::nothing) {
    converted.separator = numbering.separator;
  }
  return converted;
}

HostParaNumbering ListCounters::ConvertStyleLevel(ParagraphFormat& paragraph, const CharFormat& run,
                                                  const Numbering& numbering, FontList& fonts,
                                                  CStringPool& texts) {
  // Fresh counters keep the conversion of a style from advancing the numbers of a story. The flag
  // tells SetAffixes that there is no item above to compare with.
  ListCounters counters(numbering, fonts, texts);
  counters.forStyle_ = true;
  return counters.ConvertImportedLevel(paragraph, run).numbering;
}

std::optional<ListCounters::Item> ListCounters::FindItem(const ParagraphFormat& paragraph) {
  const ImportedNum* num = numbering_.FindNum(paragraph.numId);
  const int ilvl = paragraph.ilvl;
  if (!num || !IsListLevel(ilvl)) return std::nullopt;

  const ImportedLevel* level = LevelOfInstance(*num, ilvl);
  if (!level) return std::nullopt;
  // Counters belong to the definition, so two instances of the same definition go on counting
  // together unless something restarts them.
  return Item{*num, ilvl, *level, counters_[num->definition]};
}

/// An item "1.1.1" right after "1" uses up the number "1.1".
void ListCounters::CountSkippedLevels(const Item& item) {
  // `depth` is the level of the last item plus one. After "1" it is 1, so an item at ilvl 2 passes
  // through ilvl 1 and gives it its start value. For an item no more than one level deeper, the
  // loop does nothing.
  for (int ilvl = item.counters.depth; ilvl < item.ilvl; ++ilvl) {
    const ImportedLevel* level = item.List().levels[ilvl];
    LevelCounter& counter = item.counters.levels[ilvl];
    if (level && (!counter.value || counter.IsDueToRestart(*level))) counter = {.value = level->start};
  }
}

/// A start override holds for the first item that meets it in each story.
std::optional<int32_t> ListCounters::TakeStartOverride(const Item& item) {
  const auto& levelOverride = item.num.overrides[item.ilvl];
  if (!levelOverride || !levelOverride->start) return std::nullopt;
  // The exchange marks the override as used while asking whether it was. With a start of 5, the
  // first item becomes 5, and the next finds the mark and counts on to 6.
  if (std::exchange(startsTaken_[&item.num][item.ilvl], true)) return std::nullopt;
  // A level that the override brings along has its own start, which goes before the separate start
  // value.
  return levelOverride->level ? levelOverride->level->start : levelOverride->start;
}

int64_t ListCounters::Count(const Item& item, HostParaNumbering& numbering) {
  CountSkippedLevels(item);

  LevelCounter& counter = item.Counter();
  const std::optional<int32_t> startOverride = TakeStartOverride(item);
  const bool restarts = startOverride || counter.IsDueToRestart(item.level);
  numbering.flags.Set(HostNumberingFlag::kRestart, restarts);
  // The first item of a level takes the start value without being flagged as a restart. Only an
  // override or a due restart sets the flag.
  const int64_t value =
      restarts || !counter.value ? startOverride.value_or(item.level.start) : *counter.value + 1;
  // Replacing the whole counter also clears `interruptedBy`, so one interruption is not held
  // against the items after this one.
  counter = {.value = value, .lastUsed = &item.level};

  const int depth = item.counters.depth = item.ilvl + 1;
  for (int ilvl = depth; ilvl < kListLevelCount; ++ilvl) {
    LevelCounter& deeper = item.counters.levels[ilvl];
    deeper.lastUsed = nullptr;
    // Keeps the highest level that interrupted: an item at ilvl 1 notes 2, and one at ilvl 0 after
    // it lowers that to 1. The values themselves stay, since a level need not restart.
    if (deeper.value) deeper.interruptedBy = std::min(deeper.interruptedBy.value_or(depth), depth);
  }
  return value;
}

/// The text before the item's own number as Word shows it, with the numbers of the levels above.
std::u16string ListCounters::ShowNumbersAbove(const Item& item) const {
  std::array<std::u16string, kListLevelCount> shown;
  for (int above = 0; above < item.ilvl; ++above) {
    const LevelCounter& counter = item.counters.levels[above];
    // Prefers the level with which the number above was really shown, which may belong to another
    // instance of the definition.
    const ImportedLevel* level = counter.lastUsed ? counter.lastUsed : LevelOfInstance(item.num, above);
    if (!level) continue;
    // A legal level shows every number in digits.
    const NumberFormat format = item.level.isLegal ? NumberFormat::decimal : level->format;
    shown[above] = ShowListNumber(format, counter.value.value_or(level->start));
  }
  return item.level.text.ShowHead(shown);
}

void ListCounters::SetAffixes(const Item& item, int64_t value, HostParaNumbering& numbering) {
  const LevelText& text = item.level.text;
  std::u16string prefix = text.prefix;
  bool showsAbove = text.showsHigherLevels || (item.ilvl == 0 && item.List().isMultiLevel);
  std::u16string_view labelAbove;
  if (text.showsHigherLevels && !forStyle_) {
    // The host shows the label of the item above, of whatever list, before this one's number. Where that
    // would read otherwise than Word's numbers, which come from the item's own list, the numbers above are
    // written as they stand.
    const OpenLevel& parent = openLevels_[item.ilvl - 1];
    // Suppose the item above is labelled "1." and nothing stands between. If the head is "1." too,
    // the prefix stays empty and the host adds the label above. If the head is "2.", it is written
    // as the prefix and the item is marked as single-level, so that the host adds nothing.
    const std::u16string head = ShowNumbersAbove(item);
    const std::u16string_view under = parent.level ? text.PrefixUnder(parent.level->text) : u"";
    if (parent.level && parent.showsAbove && head == Concat(parent.label, under)) {
      prefix = under;
      labelAbove = parent.label;
    } else {
      prefix = head;
      showsAbove = false;
    }
  }
  SetAffix(prefix, texts_, numbering.charBefore, numbering.textBefore);
  SetAffix(text.suffix, texts_, numbering.charAfter, numbering.textAfter);
  numbering.flags.Set(showsAbove ? HostNumberingFlag::kMultiLevel : HostNumberingFlag::kSingleLevel);

  const std::u16string number = ShowListNumber(item.level.ShownFormat(), value);
  // Stores the label as the host will show it, with the part from above, for the next deeper item
  // to compare with.
  openLevels_[item.ilvl] = {&item.level, Concat(labelAbove, prefix, number, text.suffix), showsAbove};
  // Deeper labels belong to the previous branch. Left open, they could match an item that no
  // longer stands under them.
  std::fill(openLevels_.begin() + item.ilvl + 1, openLevels_.end(), OpenLevel());
}

/// The host counts on by itself from the start value of a sequence; any other number needs a restart.
void ListCounters::ContinueSequence(const Item& item, HostParaNumbering& numbering) {
  HostSequence& sequence = sequences_[item.ilvl][ToUnderlying(numbering.kind)];
  const uint16_t number = numbering.start;
  // For items 3, 4 and 5 of one list, the first stores first = 3 and last = 3. The second finds 4
  // = 3 + 1 and continues, and so does the third. If 7 came next, it would be a restart with start
  // value 7.
  const bool continues = sequence.list == &item.List() && !numbering.flags.Has(HostNumberingFlag::kRestart) &&
                         (sequence.last == 0 || number == sequence.last + 1);
  if (!continues && sequence.list) numbering.flags.Set(HostNumberingFlag::kRestart);
  numbering.flags.Set(HostNumberingFlag::kContinue, !numbering.flags.Has(HostNumberingFlag::kRestart));

  // All records of a sequence carry its first number, from which the host counts, so the 4 and 5
  // above are also written with start value 3.
  if (continues && sequence.last != 0) numbering.start = sequence.first;
  sequence = {&item.List(), numbering.start, number};

  for (int ilvl = item.ilvl + 1; ilvl < kListLevelCount; ++ilvl) {
    // Resets the numbers of the deeper sequences. After a continued item they keep their list, so
    // the next number there is accepted whatever it is. After a break they forget the list too.
    for (HostSequence& deeper : sequences_[ilvl]) deeper = {continues ? deeper.list : nullptr};
  }
}

void ListCounters::MapSymbolBullet(char16_t c, const CharFormat& format, const CharFormat& run,
                                   HostParaNumbering& numbering) {
  constexpr int16_t kSizeOfText = -1;
  numbering.kind = HostNumberingKind::kBullet;
  // A bullet of the text's size is marked as following it. Otherwise half-points become twips: 24
  // half-points, or 12 points, give 240.
  numbering.bulletSize =
      format.size == run.size ? kSizeOfText : Saturate<int16_t>(int64_t{format.size} * kTwipsPerHalfPoint);
  // A default for every bullet, replaced at the end only when the face is Symbol and the character
  // fits into a byte.
  numbering.symbolBullet = kSymbolBullet;

  // The record has room for one code unit.
  if (IsSurrogate(c)) {
    // Half of a surrogate pair shows nothing by itself, so the round Symbol bullet stands in for
    // the character.
    numbering.bullet = kSymbolBullet;
    numbering.bulletFont = texts_.Add(kSymbolFace);
    return;
  }

  const FontId font =
      FontDrawingChar(c, format.Font(FontSlotOfChar(c, format, fonts_)).Resolve(fonts_), fonts_);
  const std::u16string_view face = fonts_[font].FaceName();
  const bool isSymbolFace = EqualNoCase(face, kSymbolFace);
  const char16_t bullet = fonts_.IsSymbolFont(font) ? FromSymbolFont(c) : c;
  numbering.bullet = bullet;
  // The Symbol face is stored in one spelling, whatever the case in the document.
  numbering.bulletFont = texts_.Add(isSymbolFace ? kSymbolFace : face);
  if (isSymbolFace && bullet <= kLastHostAffixChar) numbering.symbolBullet = static_cast<uint8_t>(bullet);
}

}  // namespace nq

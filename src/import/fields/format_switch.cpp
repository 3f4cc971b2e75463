/*
 * Finds what a formatting keyword means by translating a localised spelling to the English one and
 * then searching a table of English names. GetFieldNumberFormat runs that lookup over the switches
 * of an instruction until one yields a number format. The lookup returns a pointer into the
 * constant table, so a caller can use the row's standard spelling as well as its format, and need
 * not free or copy it.
 */
#include "import/fields/format_switch.h"

#include <utility>

#include "core/text.h"

namespace nq {
namespace {

using Numbers = HostNumberingKind;

// A row without a second value takes kDecimal from the struct, which is how number formats without
// a closer match end up decimal. A new keyword that is no number format must therefore say kNone,
// or its field would be given decimal numbers. The search is linear, but the order matters for the
// two names that differ only in case: the upper-case row must come before the lower-case one.
constexpr FieldFormatKeyword kFieldFormatKeywords[] = {{u"AIUEO"},
                                                       {u"ALPHABETIC", Numbers::kUpperLetter},
                                                       {u"ARABICABJAD"},
                                                       {u"ARABICALPHA"},
                                                       {u"Arabic"},
                                                       {u"ArabicDash"},
                                                       {u"BAHTTEXT", Numbers::kNone},
                                                       {u"CHARFORMAT", Numbers::kNone},
                                                       {u"CHINESENUM1"},
                                                       {u"CHINESENUM2"},
                                                       {u"CHINESENUM3"},
                                                       {u"CHOSUNG"},
                                                       {u"CIRCLENUM"},
                                                       {u"Caps", Numbers::kNone},
                                                       {u"CardText"},
                                                       {u"DBCHAR"},
                                                       {u"DBNUM1"},
                                                       {u"DBNUM2"},
                                                       {u"DBNUM3"},
                                                       {u"DBNUM4"},
                                                       {u"DollarText", Numbers::kNone},
                                                       {u"FirstCap", Numbers::kNone},
                                                       {u"GANADA"},
                                                       {u"GB1"},
                                                       {u"GB2"},
                                                       {u"GB3"},
                                                       {u"GB4"},
                                                       {u"HEBREW1"},
                                                       {u"HEBREW2"},
                                                       {u"HINDIARABIC"},
                                                       {u"HINDICARDTEXT"},
                                                       {u"HINDILETTER1"},
                                                       {u"HINDILETTER2"},
                                                       {u"Hex"},
                                                       {u"IROHA"},
                                                       {u"KANJINUM1"},
                                                       {u"KANJINUM2"},
                                                       {u"KANJINUM3"},
                                                       {u"Lower", Numbers::kNone},
                                                       {u"MERGEFORMAT", Numbers::kNone},
                                                       {u"OrdText"},
                                                       {u"Ordinal"},
                                                       {u"Roman", Numbers::kUpperRoman},
                                                       {u"SBCHAR"},
                                                       {u"THAIARABIC"},
                                                       {u"THAICARDTEXT"},
                                                       {u"THAILETTER"},
                                                       {u"Upper", Numbers::kNone},
                                                       {u"VIETCARDTEXT"},
                                                       {u"ZODIAC1"},
                                                       {u"ZODIAC2"},
                                                       {u"ZODIAC3"},
                                                       {u"alphabetic", Numbers::kLowerLetter},
                                                       {u"roman", Numbers::kLowerRoman}};

// Only ASCII letters compare without case, so a word with an umlaut may need two rows.
constexpr std::pair<std::u16string_view, std::u16string_view> kFieldFormatAliases[] = {
    {u"ALLEINITIAL", u"Caps"},
    {u"ALPHABETISCH", u"ALPHABETIC"},
    {u"ARABE", u"Arabic"},
    {u"ARABISCH", u"Arabic"},
    {u"COMFORMATO", u"MERGEFORMAT"},
    {u"FORMATVERBINDEN", u"MERGEFORMAT"},
    {u"FUSIONFORMAT", u"MERGEFORMAT"},
    {u"GROSSBUCHSTABEN", u"Upper"},
    {u"GRO\u00DFSCHRIFT", u"Upper"},
    {u"GRUNDTEXT", u"CardText"},
    {u"INITIAL", u"Caps"},
    {u"KLEINBUCHSTABEN", u"Lower"},
    {u"KLEINSCHRIFT", u"Lower"},
    {u"MIN\u00DAS", u"Lower"},
    {u"ORDNUNGSZAHL", u"Ordinal"},
    {u"R\u00D6MISCH", u"Roman"},
    {u"SATZANFANGGROSS", u"FirstCap"},
    {u"W\u00C4HRUNGSTEXT", u"DollarText"},
    {u"ZEICHENFORMAT", u"CHARFORMAT"},
    {u"R\u00F6MISCH", u"Roman"}};

// One step only: the right-hand names must be rows of the keyword table, not further aliases. The
// result views either the constant table or the caller's characters, so it must not outlive the
// keyword.
std::u16string_view TranslateFormatKeyword(std::u16string_view keyword) {
  for (const auto& [alias, english] : kFieldFormatAliases) {
    if (EqualNoCase(alias, keyword)) return english;
  }
  return keyword;
}

}  // namespace

const FieldFormatKeyword* LookupFieldFormatKeyword(std::u16string_view keyword) {
  // The translation serves the comparison alone. The original keyword is still needed below,
  // because its first letter tells upper from lower case.
  const std::u16string_view english = TranslateFormatKeyword(keyword);
  const FieldFormatKeyword* found = nullptr;
  // The loop runs through all rows, since a second match may replace the first. For "römisch" the
  // alias gives "Roman", which matches the upper-case row first; the "r" of the original then lets
  // the later "roman" row replace it, so the result is kLowerRoman. "RÖMISCH" stays with the first
  // match, kUpperRoman. An empty keyword matches no row, so front() is not reached for it.
  for (const FieldFormatKeyword& row : kFieldFormatKeywords) {
    if (!EqualNoCase(row.name, english)) continue;
    // Letters and Roman numbers have two rows each: the case of the first letter is that of the result.
    if (!found || IsAsciiLower(keyword.front())) found = &row;
  }
  return found;
}

std::optional<HostNumberingKind> GetFieldNumberFormat(const FieldInstruction& instruction) {
  for (const FieldSwitch& given : instruction.switches) {
    // The names of other switches and a switch without an argument are passed over; they do not
    // end the search.
    if (given.name != u"*" || given.FirstArgument().empty()) continue;
    const FieldFormatKeyword* keyword = LookupFieldFormatKeyword(given.FirstArgument());
    // An unknown keyword ends the search even if a known format follows, and the caller then uses
    // its own default.
    if (!keyword) break;
    // Keywords that are no number format let the search go on: in "\* MERGEFORMAT \* roman" the
    // first gives kNone and the second kLowerRoman.
    if (keyword->numbers != Numbers::kNone) return keyword->numbers;
  }
  return std::nullopt;
}

}  // namespace nq

/*
 * Reads one `w:lvl` into an ImportedLevel and turns counted values into the text that a level
 * shows. ReadLevel first gathers the child elements in whatever order they come, and only then has
 * LevelText::Analyse split the level text around the placeholder of its own level. The other
 * LevelText methods build on the position found there, which refers to the text after deeper
 * placeholders are gone. Placeholder levels count from 0, so "%1" is level 0, while `restart`
 * counts from 1.
 */
#include "import/styles/list_level.h"

#include <algorithm>
#include <optional>

#include "core/numbers.h"
#include "core/text.h"
#include "import/sax/element.h"

namespace nq {
namespace {

constexpr size_t kPlaceholderLength = 2;

/// The level, from 0, of the placeholder "%1" to "%9" that starts at `position`.
std::optional<int> PlaceholderAt(std::u16string_view text, size_t position) {
  // Adding to `position` rather than subtracting from the size keeps an empty text from wrapping
  // around. A "%" at the very end is plain text.
  if (position + 1 >= text.size() || text[position] != u'%') return std::nullopt;
  // "%1" gives 0 and "%9" gives 8. "%0" gives -1 and fails the range check, so it stays in the
  // text as literal characters.
  const int level = text[position + 1] - u'1';
  return IsListLevel(level) ? std::optional(level) : std::nullopt;
}

// Without a placeholder this is the whole text, so callers compare sizes to learn whether there is
// one.
std::u16string_view BeforeFirstPlaceholder(std::u16string_view text) {
  size_t end = 0;
  while (end < text.size() && !PlaceholderAt(text, end)) ++end;
  return text.substr(0, end);
}

std::u16string_view AfterLastPlaceholder(std::u16string_view text) {
  for (size_t position = text.size(); position-- > 0;) {
    if (PlaceholderAt(text, position)) return text.substr(position + kPlaceholderLength);
  }
  return text;
}

// "%1.%2.%3" at level 1 becomes "%1.%2.": only the placeholder goes, the separator before it
// stays.
std::u16string WithoutDeeperPlaceholders(std::u16string_view text, int ilvl) {
  std::u16string kept;
  for (size_t position = 0; position < text.size();) {
    // An empty optional compares less than any number, so literal characters take the other
    // branch.
    if (PlaceholderAt(text, position) > ilvl) {
      position += kPlaceholderLength;
    } else {
      kept += text[position++];
    }
  }
  return kept;
}

void ReadLevelProperty(const Element& child, ImportedLevel& level, FontList& fonts) {
  const std::u16string_view value = child.Val().value_or(u"");
  switch (child.WordName()) {
    // A start below 1 is raised to 1, and an unreadable one leaves the value as it was.
    case El::start: level.start = std::max(1, ParseInt32(value).value_or(level.start)); break;
    case El::numFmt: level.format = ParseName<NumberFormat>(value).value_or(NumberFormat::decimal); break;
    case El::lvlText: level.text.text = Truncate(value, kMaxLevelTextLength); break;
    case El::lvlRestart:
      // Comparing an empty optional with 0 is false, so an unreadable or negative value keeps the
      // default that ReadLevel set.
      if (const auto restart = ParseInt32(value); restart >= 0) level.restart = *restart;
      break;
    case El::suff: level.suffix = ParseName<LevelSuffix>(value).value_or(LevelSuffix::nothing); break;
    case El::isLgl: level.isLegal = child.ReadValOnOff(); break;
    case El::pPr: level.paragraph = CollectParagraphProperties(child); break;
    case El::rPr: level.run = CollectRunProperties(child, fonts); break;
    default: break;
  }
}

/// "a" to "z", then "aa" to "zz", and so on.
std::u16string ShowLetters(int64_t value, char16_t a) {
  constexpr int64_t kLetters = 26;
  constexpr int64_t kMostRepeats = 255;  // far beyond any real list, and a bound on the text
  // Needs a value of at least 1. 27 gives two repeats of letter 0, "aa"; 52 gives two repeats of
  // letter 25, "zz".
  const int64_t repeats = std::min((value - 1) / kLetters + 1, kMostRepeats);
  return std::u16string(static_cast<size_t>(repeats), static_cast<char16_t>(a + (value - 1) % kLetters));
}

std::u16string ShowRoman(int64_t value, bool upper) {
  struct Numeral {
    int64_t value;
    std::u16string_view lower, upper;
  };
  // Must stay in descending order with the subtractive pairs in place, as the loop takes the
  // largest numeral that fits: 1994 becomes M, CM, XC, IV.
  static constexpr Numeral kNumerals[] = {
      {1000, u"m", u"M"}, {900, u"cm", u"CM"}, {500, u"d", u"D"},  {400, u"cd", u"CD"}, {100, u"c", u"C"},
      {90, u"xc", u"XC"}, {50, u"l", u"L"},    {40, u"xl", u"XL"}, {10, u"x", u"X"},    {9, u"ix", u"IX"},
      {5, u"v", u"V"},    {4, u"iv", u"IV"},   {1, u"i", u"I"}};
  std::u16string shown;
  for (const Numeral& numeral : kNumerals) {
    for (; value >= numeral.value; value -= numeral.value) shown += upper ? numeral.upper : numeral.lower;
  }
  return shown;
}

}  // namespace

std::u16string ShowListNumber(NumberFormat format, int64_t value) {
  constexpr int64_t kRomanLimit = 4000;
  // Letters and Roman numerals have no form for 0 or less, and Roman numerals stop at 3999. Such
  // values leave the switch and appear in decimal digits.
  const bool positive = value >= 1;
  switch (format) {
    case NumberFormat::none:
    case NumberFormat::bullet: return {};
    case NumberFormat::lowerLetter:
      if (positive) return ShowLetters(value, u'a');
      break;
    case NumberFormat::upperLetter:
      if (positive) return ShowLetters(value, u'A');
      break;
    case NumberFormat::lowerRoman:
    case NumberFormat::upperRoman:
      if (positive && value < kRomanLimit) return ShowRoman(value, format == NumberFormat::upperRoman);
      break;
    case NumberFormat::decimalZero: return FormatDecimal(value, 2);
    default: break;
  }
  return FormatDecimal(value);
}

// For "(%1.%2)" at level 1, `own` is 4, higher levels are shown, the suffix is ")" and the prefix
// stays empty until TakePrefixAfter sets it.
LevelText LevelText::Analyse(std::u16string_view source, int ilvl) {
  LevelText result;
  result.text = WithoutDeeperPlaceholders(source, ilvl);
  const std::u16string_view text = result.text;
  result.own = text.find(std::u16string{u'%', static_cast<char16_t>(u'1' + ilvl)});
  if (!result.HasNumber()) return result;

  const std::u16string_view before = text.substr(0, result.own);
  // Deeper placeholders are already removed and `own` is the first of its kind, so a placeholder
  // found here belongs to a higher level.
  result.showsHigherLevels = BeforeFirstPlaceholder(before).size() < before.size();
  if (!result.showsHigherLevels) result.prefix = before;

  // Of what leads to a further placeholder, only the separator belongs to this number.
  const std::u16string_view after = text.substr(result.own + kPlaceholderLength);
  const std::u16string_view literal = BeforeFirstPlaceholder(after);
  // "%2.-%1" at level 1 has the suffix ".", but "%2.-" keeps ".-" whole.
  result.suffix = literal.size() < after.size() ? literal.substr(0, 1) : after;
  return result;
}

std::u16string_view LevelText::Literal() const { return BeforeFirstPlaceholder(text); }

// Both texts must have their own number. The search is for the last single character that also
// occurs in the upper text from its number on: after "%1.", the text "%1.(%2)" gets the prefix
// "(", and after "%1)", the text "%1.%2" gets ".".
void LevelText::TakePrefixAfter(const LevelText& above) {
  const std::u16string_view before = std::u16string_view(text).substr(0, own);
  const size_t lastShared = before.find_last_of(std::u16string_view(above.text).substr(above.own));
  if (lastShared != before.npos) prefix = AfterLastPlaceholder(before.substr(lastShared + 1));
}

std::u16string_view LevelText::PrefixUnder(const LevelText& parent) const {
  const std::u16string_view between = AfterLastPlaceholder(std::u16string_view(text).substr(0, own));
  // Looks for the longest start of `between` that ends the parent's suffix. With ".(" under the
  // suffix ")." that is ".", which leaves "(". The loop stops at 0 at the latest, since every text
  // ends with the empty one.
  size_t shown = std::min(between.size(), parent.suffix.size());
  while (!parent.suffix.ends_with(between.substr(0, shown))) --shown;
  return between.substr(shown);
}

std::u16string LevelText::ShowHead(std::span<const std::u16string, kListLevelCount> shown) const {
  const std::u16string_view head = std::u16string_view(text).substr(0, own);
  std::u16string result;
  for (size_t position = 0; position < head.size();) {
    if (const std::optional<int> level = PlaceholderAt(head, position)) {
      result += shown[*level];
      position += kPlaceholderLength;
      // A number that shows nothing has nothing to separate from the next: "%1.%2" reads "1", not ".1".
      if (shown[*level].empty() && position < head.size() && !PlaceholderAt(head, position)) ++position;
    } else {
      result += head[position++];
    }
  }
  // Inserted numbers can be far longer than their placeholders, so the limit has to be applied
  // again here.
  result.resize(std::min(result.size(), kMaxLevelTextLength));
  return result;
}

ImportedLevel ReadLevel(const Element& element, int ilvl, FontList& fonts) {
  ImportedLevel level;
  // Counted from 1, the level directly above has the number `ilvl`, so by default an item of any
  // higher level restarts this one. Set before the children are read, so that `w:lvlRestart` can
  // replace it.
  level.restart = ilvl;
  for (const Element& child : element.Children()) ReadLevelProperty(child, level, fonts);
  // A bullet's text is literal, so a "%" in it must not be analysed as a placeholder.
  if (level.format == NumberFormat::bullet || level.text.text.empty()) return level;

  level.text = LevelText::Analyse(level.text.text, ilvl);
  const bool hasPlaceholder = level.text.Literal().size() < level.text.text.size();
  // A text such as "Note" reads the same on every item, which makes it a bullet. A placeholder of
  // a higher level is enough to keep the number format. `isLegal` has to go too, or ShownFormat
  // would still answer decimal.
  if (!hasPlaceholder && level.format != NumberFormat::none) {
    level.format = NumberFormat::bullet;
    level.isLegal = false;
  }
  return level;
}

}  // namespace nq

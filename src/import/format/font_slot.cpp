#include "import/format/font_slot.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace nq {
namespace {

enum class SlotRule {
  kHAnsi,
  kAscii,
  kEastAsia,
  // East Asian fonts have these characters too; they are taken from there only when the run's hint asks for
  // it.
  kHinted,
  kHintedLatin1,
  kHintedChinese,
  kHintedChineseOrChineseFont,
};

struct ScriptRange {
  char16_t first;
  char16_t last;
  SlotRule rule;
};

constexpr ScriptRange kScriptRanges[] = {
    {0x0000, 0x007F, SlotRule::kAscii},
    {0x00A0, 0x00FF, SlotRule::kHintedLatin1},
    {0x0100, 0x02AF, SlotRule::kHintedChineseOrChineseFont},  // Latin extended, IPA
    {0x02B0, 0x04FF, SlotRule::kHinted},                      // modifiers, Greek, Cyrillic
    {0x0590, 0x07BF, SlotRule::kAscii},                       // Hebrew to Thaana
    {0x1100, 0x11FF, SlotRule::kEastAsia},                    // Hangul jamo
    {0x1E00, 0x1EFF, SlotRule::kHintedChinese},               // Latin extended additional
    {0x2000, 0x27BF, SlotRule::kHinted},                      // punctuation to dingbats
    {0x2E80, 0x2EFF, SlotRule::kHinted},                      // radicals supplement
    {0x2F00, 0x2FDF, SlotRule::kEastAsia},                    // Kangxi radicals
    {0x2FF0, 0x319F, SlotRule::kEastAsia},                    // ideographic punctuation, kana, bopomofo
    {0x3200, 0x4DBF, SlotRule::kEastAsia},                    // enclosed letters, ideographs extension A
    {0x4E00, 0x9FAF, SlotRule::kEastAsia},                    // ideographs
    {0xA000, 0xA4CF, SlotRule::kEastAsia},                    // Yi
    {0xAC00, 0xD7AF, SlotRule::kEastAsia},                    // Hangul syllables
    {0xD800, 0xDFFF, SlotRule::kEastAsia},                    // surrogates
    {0xE000, 0xF8FF, SlotRule::kHinted},                      // private use
    {0xF900, 0xFAFF, SlotRule::kEastAsia},                    // compatibility ideographs
    {0xFB00, 0xFB1C, SlotRule::kHinted},                      // ligatures
    {0xFB1D, 0xFDFF, SlotRule::kAscii},                       // Hebrew and Arabic presentation forms
    {0xFE30, 0xFE6F, SlotRule::kEastAsia},                    // vertical and small forms
    {0xFE70, 0xFEFE, SlotRule::kAscii},                       // Arabic presentation forms
    {0xFF00, 0xFFEF, SlotRule::kEastAsia},                    // half-width and full-width forms
};

SlotRule SlotRuleOf(char16_t c) {
  const auto* range = std::partition_point(std::begin(kScriptRanges), std::end(kScriptRanges),
                                           [c](const ScriptRange& row) { return row.last < c; });
  return range != std::end(kScriptRanges) && range->first <= c ? range->rule : SlotRule::kHAnsi;
}

bool FollowsEastAsianHint(char16_t c, SlotRule rule, const CharFormat& format, const FontList& fonts) {
  constexpr uint32_t kChineseTaiwan = 1028;
  constexpr uint32_t kChineseMainland = 2052;
  constexpr std::u16string_view kSharedSigns = u"¡¤§¨ª\u00AD¯°±²³´¶·¸¹º¼½¾¿×÷";
  constexpr std::u16string_view kPinyinVowels = u"àáèéêìíòóùúü";

  const bool isChinese =
      format.languageEastAsia == kChineseTaiwan || format.languageEastAsia == kChineseMainland;
  switch (rule) {
    case SlotRule::kHinted: return true;
    case SlotRule::kHintedChinese: return isChinese;
    case SlotRule::kHintedLatin1:
      return kSharedSigns.find(c) != kSharedSigns.npos ||
             (isChinese && kPinyinVowels.find(c) != kPinyinVowels.npos);
    case SlotRule::kHintedChineseOrChineseFont: {
      const Charset charset = fonts.CharsetOf(format.Font(FontSlot::kEastAsia).Resolve(fonts));
      return isChinese || charset == Charset::kGb2312 || charset == Charset::kBig5;
    }
    default: return false;
  }
}

}  // namespace

FontSlot FontSlotOfChar(char16_t c, const CharFormat& format, const FontList& fonts) {
  if (format.UsesComplexScript()) return FontSlot::kComplexScript;

  const SlotRule rule = SlotRuleOf(c);
  if (rule == SlotRule::kAscii) return FontSlot::kAscii;
  if (rule == SlotRule::kEastAsia) return FontSlot::kEastAsia;
  const bool hinted = format.hint == FontHint::eastAsia && FollowsEastAsianHint(c, rule, format, fonts);
  return hinted ? FontSlot::kEastAsia : FontSlot::kHAnsi;
}

}  // namespace nq

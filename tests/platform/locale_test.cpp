#include "platform/locale.h"

#include <gtest/gtest.h>

namespace nq::platform {
namespace {

TEST(Locale, TagsAndNumbersAgreeOnBothSystems) {
  // A sort order with a number of its own goes by its Windows name, as Word writes it; a language without a
  // region is one of its own.
  const std::pair<std::u16string_view, uint32_t> languages[] = {
      {u"en-US", 0x409}, {u"fr-CA", 0xC0C},        {u"ja-JP", 0x411},          {u"zh-CN", 0x804},
      {u"zh-TW", 0x404}, {u"es-ES", 0xC0A},        {u"nb-NO", 0x414},          {u"he-IL", 0x40D},
      {u"ar-SA", 0x401}, {u"es-ES_tradnl", 0x40A}, {u"de-DE_phoneb", 0x10407}, {u"en", 0x9},
      {u"ar", 0x1},      {u"zh-Hans", 0x4}};
  for (const auto& [tag, lcid] : languages) {
    EXPECT_EQ(LanguageTagToLcid(tag), lcid);
    EXPECT_EQ(LcidToLanguageTag(lcid), tag);
  }
  EXPECT_EQ(LanguageTagToLcid(u"x-none"), 0u);
  EXPECT_EQ(RtlScriptOfLanguage(0x40D), RtlScript::kHebrew);
  EXPECT_EQ(RtlScriptOfLanguage(0x420), RtlScript::kArabic);
  EXPECT_EQ(RtlScriptOfLanguage(0x409), RtlScript::kNone);
}

TEST(Locale, DatePicturesReadAsOnWindows) {
  const CalendarTime date{2024, 3, 5};
  EXPECT_EQ(FormatDate(0x409, date, u"dddd, MMM d, yy"), u"Tuesday, Mar 5, 24");
  EXPECT_EQ(FormatDate(0x407, date, u"dd. MMMM 'des Jahres' yyyy x"), u"05. M\u00E4rz des Jahres 2024 x");
  EXPECT_EQ(FormatDate(0x409, date, u""), u"3/5/2024");
}

}  // namespace
}  // namespace nq::platform

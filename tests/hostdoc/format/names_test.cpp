/*
 * Tests the names made for bookmarks and objects, the conversion of TOC bookmarks, and the lookups
 * in the table of built-in styles. Generated names go into a string pool and carry a number from a
 * counter, so the outcome depends on the names made before. Each prefix must come off again to
 * give back the name it was put on.
 */
#include <gtest/gtest.h>

#include "core/string_pool.h"
#include "hostdoc/format/builtin_styles.h"
#include "hostdoc/format/generated_names.h"

namespace nq {
namespace {

TEST(GeneratedNames, BookmarkGetsOnePrefixThatTheImportTakesOffAgain) {
  CStringPool pool;
  uint32_t counter = 0;
  // The order matters, as all rows share one pool and one counter. The second Intro is taken and
  // gets number 1. A name that already looks generated gets another prefix, so that taking off one
  // gives it back whole, but qvbm__x has no number and needs none.
  const std::pair<std::u16string_view, std::u16string_view> cases[] = {
      {u"Intro", u"Intro"},
      {u"Intro", u"qvbm_1_Intro"},
      {u"qvbm_7_x", u"qvbm_2_qvbm_7_x"},
      {u"_goBack", u"qvbm_3__goBack"},
      {u"", u"qvbm_4_"},
      {u"qvbm__x", u"qvbm__x"},
      {u"_Ref12", u"_Ref12"},  // a cross-reference finds it by this name
      {u"_Hlt3", u"_Hlt3"},
      {u"_Toc5", u"qvbm_5__Toc5"},
  };
  for (const auto& [given, expected] : cases) {
    const auto made =
        pool.Get(MakeBookmarkName(given, pool, counter, {.unique = true, .checkReserved = true}));
    EXPECT_EQ(made, expected);
    EXPECT_EQ(made.substr(GeneratedBookmarkPrefixLength(made)), given);
  }
  // Without the unique option a name that is in the pool gives its existing id.
  EXPECT_EQ(MakeBookmarkName(u"Intro", pool, counter, {}), 1u);
}

TEST(GeneratedNames, EveryObjectGetsANameOfItsOwnThatIsNotIgnored) {
  CStringPool pool;
  uint32_t counter = 0;
  for (const std::u16string_view given : {u"Logo", u"Logo", u"", u"_qv_ignoreX", u"_qv_id_1_Logo"}) {
    const uint32_t id = MakeGeneratedId(given, pool, counter);
    // An id equal to the count shows that the name was new to the pool, even for the second Logo.
    EXPECT_EQ(id, pool.Count());
    EXPECT_FALSE(IsIgnoredId(pool.Get(id)));
    EXPECT_EQ(StripGeneratedId(pool.Get(id)), given);
  }
  EXPECT_EQ(pool.Count(), 5u);
}

TEST(GeneratedNames, OnlyNumberedTocBookmarksAreConverted) {
  EXPECT_EQ(ConvertTocBookmarkName(u"TOC_0012"), u"_Toc0012");
  EXPECT_EQ(HostTocBookmarkNumber(u"TOC_0012"), 12u);
  // Refused are no digits, zero, a trailing letter, a sign, 2^32, which does not fit 32 bits, and
  // the prefix in lower case.
  for (const auto* name : {u"TOC_", u"TOC_0", u"TOC_12a", u"TOC_+1", u"TOC_4294967296", u"toc_1"}) {
    EXPECT_EQ(ConvertTocBookmarkName(name), u"");
  }
}

TEST(BuiltinStyles, EveryKeyFindsItsOwnRowAndOnlyNamesMatchInAnyCase) {
  for (uint16_t row = 0; row < kBuiltinStyleCount; ++row) {
    const BuiltinStyle& style = GetBuiltinStyle(row);
    EXPECT_EQ(FindBuiltinStyleByName(style.name), row);
    EXPECT_EQ(FindBuiltinStyleByDisplayName(style.displayName), row);
    // Some rows have no id, and an empty id must not find one of them.
    EXPECT_EQ(FindBuiltinStyleById(style.id), style.id.empty() ? std::nullopt : std::optional(row));
  }
  EXPECT_EQ(FindBuiltinStyleByName(u"heading 1"), kBuiltinHeading1);
  EXPECT_EQ(FindBuiltinStyleByName(u"HEADING 1"), kBuiltinHeading1);
  EXPECT_EQ(FindBuiltinStyleByDisplayName(u"table grid"), FindBuiltinStyleByName(u"Table Grid"));
  // Ids match by exact case, unlike both kinds of name.
  EXPECT_EQ(FindBuiltinStyleById(u"heading1"), std::nullopt);
  EXPECT_EQ(FindBuiltinStyleById(u"TOCHeading"), HostTocStyleToBuiltin(*FindHostTocStyle(u"TOC_Title")));
  EXPECT_EQ(FindBuiltinStyleById(u"TOC3"), HostTocStyleToBuiltin(*FindHostTocStyle(u"TOC_Level3")));
}

}  // namespace
}  // namespace nq

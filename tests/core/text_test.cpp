/*
 * Checks the text helpers against fixed pairs: escapes, Base64, UTF-8, code pages, pooled names,
 * the name vocabularies and the byte reader. Where a conversion can be undone, the test runs it
 * both ways. Broken or foreign input has an exact expected result too, such as a replacement
 * character, a zero, an empty value or an error code.
 */
#include "core/text.h"

#include <gtest/gtest.h>

#include "core/border_styles.h"
#include "core/code_pages.h"
#include "core/escapes.h"
#include "core/names.h"
#include "core/string_pool.h"
#include "support/errors.h"

namespace nq {
namespace {

TEST(Escapes, DecodingGivesBackWhatWasEncoded) {
  // Text that already looks like an escape has its underscore escaped. The third case needs this
  // only because of what follows: without it, the underscore that begins _x000d_ would complete
  // _x0041_ and decode as A. U+1FFFE is escaped as its two surrogates, while U+1F600 passes
  // unchanged.
  const std::pair<std::u16string_view, std::u16string_view> cases[] = {
      {u"a\tb\r", u"a\tb_x000d_"},
      {u"_x0041_", u"_x005f_x0041_"},
      {u"_x0041\r", u"_x005f_x0041_x000d_"},
      {u"_x0041_x0042_", u"_x005f_x0041_x005f_x0042_"},
      {u"\xFFFF\U0001FFFE\U0001F600", u"_xffff__xd83f__xdffe_\U0001F600"},
  };
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(EncodeXstringEscapes(plain), encoded);
    EXPECT_EQ(DecodeXstringEscapes(encoded), plain);
  }
  // This stands outside the table because it cannot be undone: the lone surrogate is dropped.
  EXPECT_EQ(EncodeXstringEscapes(u"\t\xD800z", TabsAndLineFeeds::kEscape), u"_x0009_z");
}

TEST(Escapes, ACharacterEntityIsDecimalOrNamed) {
  // Zero means that the name is no entity, while X stands in for a number that is well formed but
  // not accepted as a character.
  const std::pair<std::u16string_view, char16_t> cases[] = {
      {u"#65", u'A'}, {u"#10", u'X'}, {u"#65536", u'X'}, {u"#99999999999", u'X'}, {u"#x41", 0}, {u"#6a", 0},
      {u"#", 0},      {u"", 0},       {u"quot", u'"'},   {u"nbsp", 0xA0},         {u"QUOT", 0},
  };
  for (const auto& [name, character] : cases) EXPECT_EQ(DecodeCharEntity(name), character) << ToUtf8(name);
}

TEST(Escapes, Base64SkipsForeignCharactersAndStopsAtPadding) {
  EXPECT_EQ(Base64Encode(AsBytes("abcMa")), u"YWJjTWE=");
  EXPECT_EQ(AsChars(Base64Decode(u"YW Jj\nTQ==YWJj")), "abcM");
  // Unlike the space and the line feed above, U+0100 rejects the whole text, even the four good
  // characters before it.
  EXPECT_TRUE(Base64Decode(u"YWJj\u0100").empty());
}

TEST(Text, Utf8CarriesEveryPlaneAndReplacesWhatIsBroken) {
  EXPECT_EQ(FromUtf8(ToUtf8(u"a\u00E9\u20AC\U0001F600")), u"a\u00E9\u20AC\U0001F600");
  EXPECT_EQ(FromUtf8("\xC0\x80z\xE2\x82"), u"\uFFFDz\uFFFD");
  // Two units would cut the surrogate pair in half, so the result is one unit shorter than
  // allowed.
  EXPECT_EQ(Truncate(u"a\U0001F600", 2), u"a");
}

TEST(CodePages, ACharacterHasAByteOnlyWhenItComesBackFromIt) {
  EXPECT_EQ(UnicodeToSingleByte(u'\u20AC', 1251), 0x80);
  EXPECT_EQ(UnicodeToSingleByte(u'\u0416', 1251), 0xC6);
  EXPECT_EQ(UnicodeToSingleByte(u'\u0101', 1251), 0);
  EXPECT_EQ(ToSymbolPrivateUse(u'\u4E00', 1252), u'\uF020');
  EXPECT_EQ(BytesToWString(AsBytes("\x82\xA0"), 932), u"\u3042");
  EXPECT_EQ(BytesToWString(AsBytes("\x81\x99"), kSymbolCodePage), u"\u0081\u2122");
  EXPECT_EQ(BytesToWString(AsBytes("a"), 12345), std::nullopt);
}

TEST(CodePages, ANarrowNameSpellsWhatTheCodePageLacksByALookAlike) {
  // The face name of a Japanese font, as a font record keeps it beside the wide name.
  EXPECT_EQ(WideToMultiByte(u"\uFF2D\uFF33 \u660E\u671D", 1252), "MS ??");
  EXPECT_EQ(WideToMultiByte(u"\uFF2D\uFF33 \u660E\u671D", 932), "\x82\x6C\x82\x72 \x96\xBE\x92\xA9");
}

TEST(CodePages, AScriptSuffixNeedsAFaceBeforeIt) {
  EXPECT_EQ(FindScriptSuffix(u"Arial CYR"), FindCodePageByCharset(Charset::kRussian));
  EXPECT_EQ(FindScriptSuffix(u" Cyr"), nullptr);
}

TEST(CodePages, SymbolFontsHaveARowButNoSignatureBit) {
  EXPECT_EQ(SignatureBitFromCodePage(kSymbolCodePage), 0u);
  EXPECT_EQ(FindCodePageByCharset(Charset::kSymbol)->codePage, kSymbolCodePage);
}

TEST(StringPool, NumbersNamesInOrderOfArrival) {
  CStringPool pool;
  EXPECT_EQ(pool.Add(u""), 0u);
  EXPECT_EQ(pool.Add(u"Table"), 1u);
  EXPECT_EQ(pool.Add(u"Body"), 2u);
  EXPECT_EQ(pool.Add(u"Table"), 1u);
  EXPECT_EQ(pool.ByteTotal(), 22u);
  // The ranks are listed by number: Table arrived before Body but sorts after it.
  EXPECT_EQ(pool.GetSortRanks(), (std::vector<uint32_t>{0, 2, 1}));
  pool.Add(u"Table2");
  // Table1 is still free at the first call. At the second, Table1 and Table2 are both taken, so
  // the count goes on to 3.
  EXPECT_EQ(pool.Get(pool.AddUnique(u"Table")), u"Table1");
  EXPECT_EQ(pool.Get(pool.AddUnique(u"Table")), u"Table3");
}

TEST(Names, EveryNameIsFoundUnderItsOwnNumber) {
  // Two entries with the same spelling would fail here, as a lookup can return only one of their
  // numbers.
  for (uint16_t id = 0; id < kVocabularySize<El>; ++id) EXPECT_EQ(FindElementName(LocalName(El{id})), El{id});
  for (uint16_t id = 0; id < kVocabularySize<At>; ++id)
    EXPECT_EQ(FindAttributeName(LocalName(At{id})), At{id});
  EXPECT_EQ(Code(Ns::w, At::val), NameCode{0x3C018D});
  EXPECT_EQ(Code(Ns::strictW, El::r), NameCode{0x15018F});
  EXPECT_EQ(ParseName<BorderStyle>(u"double"), BorderStyle::double_);
}

TEST(ByteReader, OverrunsFailWithTheReadersCode) {
  // The fifth byte is only half of a terminator, so the text that starts at a never ends.
  const Bytes bytes = {'a', 0, 'b', 0, 0};
  EXPECT_EQ(test::ErrorOf([&] { ByteReader(bytes).TerminatedText(); }), ErrorCode::kCorrupt);
  // Doubled to a count of bytes, this length is 0 in 64 bits, so a check made after the
  // multiplication would let it pass.
  EXPECT_EQ(test::ErrorOf([&] { ByteReader(bytes).Text(uint64_t{1} << 63); }), ErrorCode::kCorrupt);
  // The sub-reader has fewer than the four bytes needed and fails with the code given to its
  // parent.
  EXPECT_EQ(test::ErrorOf([&] { ByteReader(bytes, ErrorCode::kInvalidInput).Sub(3).U32(); }),
            ErrorCode::kInvalidInput);
}

}  // namespace
}  // namespace nq

/*
 * Checks how fonts named in a document become host font records with a face, a charset, a pitch
 * and a family, and which code pages they cover. A fake font source stands in for the system and
 * counts how often it is asked, so the tests can tell lazy and cached lookups from repeated ones.
 * ReadFonts feeds a w:fonts table into a FontList, which is then queried by name. The last two
 * tests cover the charset name and character lookups on their own, without a list.
 */
#include "import/fonts/font_list.h"

#include <gtest/gtest.h>

#include <set>

#include "core/text.h"
#include "import/fonts/charset_names.h"
#include "import/fonts/code_page_coverage.h"
#include "import/sax/element.h"
#include "platform/fonts.h"
#include "support/docx.h"

namespace nq::test {
namespace {

/// A system on which only the named fonts are installed, each with every glyph and with Cyrillic.
class InstalledFonts : public platform::FontSource {
 public:
  // Faces are looked up by exact spelling, so a test must name them just as the list will ask for
  // them.
  explicit InstalledFonts(std::set<std::u16string> faces = {}) : faces_(std::move(faces)) {}

  std::unique_ptr<platform::Font> Select(const platform::FontRequest& request) override {
    ++questions;
    // A face that is not installed still yields a font, as Windows does, and only its different
    // name gives the substitution away.
    return std::make_unique<Font>(faces_.contains(request.face) ? request.face : u"Substitute");
  }

  // Grows with each Select, so an unchanged number shows that an answer came without asking the
  // system.
  int questions = 0;

 private:
  struct Font : platform::Font {
    explicit Font(std::u16string face) : name(std::move(face)) {}
    std::u16string Face() const override { return name; }
    uint8_t Charset() const override { return 0; }
    // The substitute carries the same code page bits, 0x5, as an installed font. An answer of 0
    // therefore means that the list noticed the other name and ignored this signature.
    platform::FontSignature Signature() const override { return {{1}, {0x5}}; }
    std::optional<platform::FontMetrics> Metrics() const override { return std::nullopt; }
    std::vector<uint8_t> NameTable() const override { return {}; }
    bool HasGlyph(char16_t) const override { return true; }

    std::u16string name;
  };

  std::set<std::u16string> faces_;
};

// The parsed table lives only until this function returns, but the list goes on asking the font
// source, so installed must outlive it.
FontList ReadFonts(std::string_view fontTable, InstalledFonts& installed) {
  const ParsedPart part(AsBytes(XmlPart("w:fonts", fontTable)));
  const Element root = part.Root();
  return FontList(&root, Theme(), installed);
}

// The charset value is hex: CC is 204, the Russian charset. Where there is only a characterSet
// name, that decides, and FF falls back to kAnsi. Family and pitch share one byte, so swiss (0x20)
// and variable (0x02) give 0x22. Looking up "HEX" finds the entry and keeps the document's
// spelling.
TEST(FontList, ReadsCharsetFamilyAndPitch) {
  InstalledFonts installed;
  FontList fonts = ReadFonts(R"(
      <w:font w:name="Hex"><w:charset w:val="CC"/><w:family w:val="swiss"/><w:pitch w:val="variable"/></w:font>
      <w:font w:name="Named"><w:charset w:characterSet="Windows-1253"/><w:pitch w:val="fixed"/></w:font>
      <w:font w:name="Unknown"><w:charset w:val="FF"/></w:font>)",
                             installed);

  const HostFontRecord& hex = fonts[fonts.FindOrAddFontByName(u"HEX")];
  EXPECT_EQ(hex.FaceName(), u"Hex");
  EXPECT_EQ(hex.charset, Charset::kRussian);
  EXPECT_EQ(hex.pitchAndFamily, 0x22);
  EXPECT_EQ(fonts.CharsetOf(fonts.FindOrAddFontByName(u"Named")), Charset::kGreek);
  EXPECT_EQ(fonts[fonts.FindOrAddFontByName(u"Named")].pitchAndFamily, 0x01);
  EXPECT_EQ(fonts.CharsetOf(fonts.FindOrAddFontByName(u"Unknown")), Charset::kAnsi);
}

// Known names get their usual spelling, and "-Regular" is cut off. "Wingdings Bold" is not taken
// for Wingdings and so is no symbol font. A script in the name, as in "Russian Baltica", sets the
// charset.
TEST(FontList, CorrectsWellKnownFaces) {
  const struct {
    std::u16string_view asked, face;
    Charset charset;
  } cases[] = {
      {u"wingdings 2", u"Wingdings 2", Charset::kSymbol},
      {u"Wingdings-Regular", u"Wingdings", Charset::kSymbol},
      {u"Wingdings Bold", u"Wingdings Bold", Charset::kAnsi},
      {u"Zapf Dingbats", u"ZapfDingbats", Charset::kSymbol},
      {u"Symbola", u"Symbola", Charset::kSymbol},
      {u"Russian Baltica", u"Russian Baltica", Charset::kRussian},
      {u"ＭＳ 明朝", u"ＭＳ 明朝", Charset::kShiftJis},
  };
  for (const auto& row : cases) {
    // Each row starts with an empty list, so no font added by an earlier row can be found.
    InstalledFonts installed;
    FontList fonts = ReadFonts("", installed);
    const FontId font = fonts.FindOrAddFontByName(row.asked);
    EXPECT_EQ(fonts[font].FaceName(), row.face);
    EXPECT_EQ(fonts.CharsetOf(font), row.charset) << ToUtf8(row.asked);
    // The stored face may differ from the name asked for, yet asking again must not add a second
    // font.
    EXPECT_EQ(fonts.FindOrAddFontByName(row.asked), font) << ToUtf8(row.asked);
  }
}

TEST(FontList, FindsAFontAgainByItsOtherSpellingOrAnOverlongName) {
  InstalledFonts installed;
  FontList fonts = ReadFonts(R"(<w:font w:name="MS Mincho"/>)", installed);
  EXPECT_EQ(fonts.FindOrAddFontByName(u"ＭＳ 明朝"), fonts.FindOrAddFontByName(u"MS Mincho"));

  const std::u16string overlong(40, u'x');
  // Both calls must give the same id, even if the record cannot hold all 40 characters.
  EXPECT_EQ(fonts.FindOrAddFontByName(overlong), fonts.FindOrAddFontByName(overlong));
}

// Adding a font and reading the bits of one with a w:sig must not ask the system. The first
// CodePageBits of an unsigned font asks once, and the second uses the remembered answer.
TEST(FontList, AsksTheSystemOnlyOnceAndOnlyWithoutASignature) {
  InstalledFonts installed({u"Installed"});
  FontList fonts = ReadFonts(
      R"(<w:font w:name="Signed"><w:sig w:usb0="00000001" w:csb0="00000009"/></w:font>)", installed);
  const FontId font = fonts.FindOrAddFontByName(u"Installed");
  EXPECT_EQ(fonts.CodePageBits(fonts.FindOrAddFontByName(u"Signed")), 0x9u);
  EXPECT_EQ(installed.questions, 0);

  EXPECT_EQ(fonts.CodePageBits(font), 0x5u);
  EXPECT_EQ(fonts.CodePageBits(font), 0x5u);
  EXPECT_EQ(installed.questions, 1);
  // The system offers only a substitute for this face, and its bits must not be passed off as the
  // font's own.
  EXPECT_EQ(fonts.CodePageBits(fonts.FindOrAddFontByName(u"Missing")), 0u);
}

// The font changes only if the text's font is not installed and MS Gothic is. With neither
// installed, a change would gain nothing.
TEST(FontList, CheckBoxesChangeFontOnlyWhenThatHelps) {
  const auto checkBoxFace = [](std::set<std::u16string> faces) {
    InstalledFonts installed(std::move(faces));
    FontList fonts = ReadFonts("", installed);
    // The name is copied into a string because the list is gone once the lambda returns.
    return std::u16string(fonts[fonts.CheckBoxFont(fonts.FindOrAddFontByName(u"Text"))].FaceName());
  };
  EXPECT_EQ(checkBoxFace({u"MS Gothic"}), u"MS Gothic");
  EXPECT_EQ(checkBoxFace({u"MS Gothic", u"Text"}), u"Text");
  EXPECT_EQ(checkBoxFace({}), u"Text");
}

TEST(CharsetNames, MatchWithoutCasePunctuationOrLeadingZeros) {
  EXPECT_EQ(CharsetNameToFontCharset(u"WINDOWS-1251"), Charset::kRussian);
  EXPECT_EQ(CharsetNameToFontCharset(u"ks_c_5601-1987"), Charset::kHangul);
  EXPECT_EQ(CharsetNameToFontCharset(u"Big-05"), Charset::kBig5);
  // Windows-1252 gives no charset rather than kAnsi, so callers have to handle the empty answer.
  EXPECT_EQ(CharsetNameToFontCharset(u"windows-1252"), std::nullopt);
}

// The bits are laid out as in a font's code page signature: U+0410 gives bit 2 for Cyrillic and
// bit 17 for Japanese, so 0x20004. A result of 0 does not mean that no code page has the
// character, as "a" and U+4E00 show.
TEST(CodePageCoverage, NamesTheCodePagesThatHaveTheCharacter) {
  const struct {
    char16_t c;
    uint32_t codePages;
  } cases[] = {{u'a', 0},
               {u'\u00E9', 0x1D3},
               {u'\u0410', 0x20004},
               {u'\u05D0', 0x20},
               {u'\u0E01', 0x10000},
               {u'\u20AC', 0x101FF},
               {u'\u2116', 0x20004},
               {u'\u2122', 0x1FF},
               {u'\u4E00', 0}};
  for (const auto& row : cases) EXPECT_EQ(CodePageBitsOfChar(row.c), row.codePages) << int{row.c};
}

}  // namespace
}  // namespace nq::test

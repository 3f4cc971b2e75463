/*
 * Exports small host documents built in memory and compares the body of the resulting Word XML
 * with a short outline, to pin how characters, runs, paragraph marks and tracked changes come out.
 * In the outline, names such as p, r and t are the XML elements, round brackets hold children and
 * quotes hold text. Helpers such as OwnFont and AddRevision take a piece of the document's text
 * and act on that piece, so the strings passed to them have to occur in the text.
 */
#include <gmock/gmock.h>

#include "support/export.h"

namespace nq::test {
namespace {

using testing::ElementsAre;

constexpr uint64_t kNoonIn2020 = 132'380'136'000'000'000;

std::string ContentOf(const HostDocument& document) { return Content(Export(document).Body()); }

TEST(Text, SpecialCharactersBecomeElementsOrAreDropped) {
  // An element ends its run: "a\fb" gives one run with the text and the page break, then a second
  // for "b". A tab stays inside the text. Other control characters, direction marks and U+FFFE or
  // U+FFFF vanish, while half a surrogate pair becomes a blank. An empty document still gives one
  // paragraph.
  const std::pair<std::u16string, std::string> cases[] = {
      {u"a\fb", "p(r(t'a' br[page]) r(t'b'))"},
      {u"\v\x0E", "p(r(br[textWrapping]) r(br[column]))"},
      {u"a\x1E\x1F", "p(r(t'a' softHyphen) r(softHyphen))"},
      {u" a\tb ", "p(r(t' a\tb '))"},
      {u"a\x02\x07\x202A\x202E\xFFFE\xFFFFz", "p(r(t'az'))"},
      {u"\U0001F600\xD800z\xDC00", "p(r(t'\U0001F600 z '))"},
      {u"a\n\nb", "p(r(t'a')) p p(r(t'b'))"},
      {u"", "p"},
  };
  for (const auto& [text, content] : cases) EXPECT_EQ(ContentOf(HostDocument(text)), content);
}

// The host holds a symbol as its byte read as Windows-1252; Word wants the symbol font's own character.
TEST(Text, TheCharactersOfASymbolFontAreItsSymbols) {
  // The letter o is 0x6F and becomes F06F; 0xB7 becomes F0B7. The blank stays plain text, and so
  // do U+F06F and U+4E00, which no byte of Windows-1252 gives.
  HostDocument document(u"a o \xB7\uF06F\u4E00 b");
  HostFontRecord& font = document.Block().OwnFont(u"o \xB7\uF06F\u4E00");
  font.SetFaceName(u"Wingdings");
  font.charset = Charset::kSymbol;
  const Exported exported = Export(document);
  EXPECT_THAT(Values(exported.Body(), "r/sym", "char"), ElementsAre("F06F", "F0B7"));
  EXPECT_THAT(Values(exported.Body(), "r/sym", "font"), ElementsAre("Wingdings", "Wingdings"));
  EXPECT_THAT(Texts(exported.Body(), "r/t"), ElementsAre("a ", " ", "\uF06F\u4E00", " b"));
}

// Word draws a symbol font's table from U+0020..U+00FF or U+F020..U+F0FF, and anything else from another
// font.
TEST(Text, ASymbolFontKeepsItsTableOverARoundTripAndLeavesOtherCharactersToAnotherFont) {
  const std::string symbolFont = "<w:rFonts w:ascii='Symbol' w:hAnsi='Symbol'/>";
  // U+2022 and U+20AC are what Windows-1252 gives for bytes 0x95 and 0x80, so if they stayed in
  // Symbol they would be taken for symbols on the way out; hence their run in Times New Roman.
  // Byte 0x94 reads as U+201D, so getting F094 back needs the code page, not just an added 0xF000.
  const Exported exported =
      RoundTrip(Body("<w:p>" + TextRun("a&#xF0B7;&#x2022;&#x20AC;&#x2200;", symbolFont) +
                     "<w:r><w:sym w:font='Symbol' w:char='F094'/></w:r></w:p>"));
  EXPECT_THAT(Values(exported.Body(), "r/sym", "char"), ElementsAre("F061", "F094"));
  EXPECT_THAT(Texts(exported.Body(), "r/t"), ElementsAre("\uF0B7", "\u2022\u20AC\u2200"));
  EXPECT_THAT(Values(exported.Body(), "r/rPr/rFonts", "ascii"),
              ElementsAre("Symbol", "Symbol", "Times New Roman", "Symbol"));
}

// Without this attribute Word may trim blanks at the ends of a text, so it is written even where
// there are none.
TEST(Text, EveryTextKeepsItsBlanks) {
  EXPECT_THAT(Values(Export(HostDocument(u"a\fb")).Body(), "t", "space"),
              ElementsAre("preserve", "preserve"));
}

TEST(Text, ASurrogatePairIsLostBetweenRunsButNotAtABookmark) {
  HostDocument document(u"\U0001F600z");
  // Position 1 lies between the two halves of the pair; the bookmark comes out behind the whole
  // character.
  document.Block().bookmarks.push_back({1, {}, document.Block().strings.Add(u"Mark")});
  EXPECT_EQ(ContentOf(document), "p(r(t'\U0001F600') bookmarkStart[Mark] bookmarkEnd r(t'z'))");

  HostDocument split(u"a\U0001F600z");
  // The font changes between the halves, so they fall into different runs: the first is dropped
  // and the second becomes the blank before z.
  split.Block().OwnFont(u"a\xD83D").italic = true;
  EXPECT_EQ(ContentOf(split), "p(r(t'a') r(t' z'))");
}

// The end of a block closes its paragraph, so "unended" and "three" stay apart, but a block that
// already ends in a newline adds no empty paragraph.
TEST(Text, BlocksJoinWithoutAnExtraParagraphAndWithoutLosingText) {
  HostDocument document(u"one\n");
  document.AddBlock(u"two\nunended");
  document.AddBlock(u"three");
  EXPECT_EQ(ContentOf(document), "p(r(t'one')) p(r(t'two')) p(r(t'unended')) p(r(t'three'))");
}

TEST(Text, TheLastParagraphsMarkKeepsTheLastRunsFormat) {
  HostDocument document(u"small");
  // 160 twentieths of a point are 8 points, and w:sz counts half-points, hence 16.
  document.Block().OwnFont(u"small").height = -160;
  EXPECT_THAT(Values(Export(document).Body(), "pPr/rPr/sz"), ElementsAre("16"));
}

// The host gives the final NUL no run; an empty last paragraph in Word mostly has no look of its own.
TEST(Text, AnEmptyLastParagraphsMarkTakesItsStylesLook) {
  HostDocument document(u"big\n");
  document.AddStyle(u"[Normal]");
  TestBlock& block = document.Block();
  block.OwnFont(u"big\n").height = -400;
  block.OwnRun(u"big\n").language = 0x407;
  for (BlockParagraph& paragraph : block.paragraphs) paragraph.style = 1;
  const Exported exported = Export(document);
  // One size but two languages for two paragraphs: the empty one takes the last run's language and
  // not its size.
  EXPECT_THAT(Values(exported.Body(), "pPr/rPr/sz"), ElementsAre("40"));
  EXPECT_THAT(Values(exported.Body(), "pPr/rPr/lang"), ElementsAre("de-DE", "de-DE"));
}

// So a blank header or footer keeps the tiny mark that lets it take no room.
TEST(Text, AnEmptyRunAtTheEndOfTheStoryGivesTheMarkItsLook) {
  HostDocument document(u"");
  document.AddStyle(u"[Normal]");
  document.Block().paragraphs.back().style = 1;
  document.Block().fonts.back().height = -10;
  EXPECT_THAT(Values(Export(document).Body(), "pPr/rPr/sz"), ElementsAre("1"));
}

TEST(Revisions, ADeletionInsideAnInsertionHasBothMarks) {
  HostDocument document(u"abcde");
  document.Block().AddRevision(u"bcd", HostRevisionKind::kInsertion, u"Ann");
  document.Block().AddRevision(u"c", HostRevisionKind::kDeletion, u"unknown");
  EXPECT_EQ(ContentOf(document),
            "p(r(t'a') ins[Ann](r(t'b')) ins[Ann](del[Unknown](r(delText'c'))) ins[Ann](r(t'd')) r(t'e'))");
}

// The nesting in the XML does not follow the host's: w:ins goes outside w:del here too, as in the
// test above.
TEST(Revisions, AnInsertionInsideADeletionIsDeletedWithIt) {
  HostDocument document(u"abcde");
  document.Block().AddRevision(u"bcd", HostRevisionKind::kDeletion, u"Ann");
  document.Block().AddRevision(u"c", HostRevisionKind::kInsertion, u"Bob");
  EXPECT_EQ(ContentOf(document),
            "p(r(t'a') del[Ann](r(delText'b')) ins[Bob](del[Ann](r(delText'c'))) "
            "del[Ann](r(delText'd')) r(t'e'))");
}

TEST(Revisions, OnlyARealTimeGivesADate) {
  HostDocument document(u"abc");
  document.Block().AddRevision(u"a", HostRevisionKind::kInsertion, u"Ann", 0);
  document.Block().AddRevision(u"b", HostRevisionKind::kInsertion, u"Ann", 1);
  document.Block().AddRevision(u"c", HostRevisionKind::kInsertion, u"Ann", kNoonIn2020);
  const Exported exported = Export(document);
  // The pattern leaves month, day and hour open and checks just the year and the UTC form; times 0
  // and 1 count as unset.
  EXPECT_THAT(Values(exported.Body(), "ins", "date"),
              ElementsAre("", "", testing::MatchesRegex("2020-..-..T..:..:00Z")));
  EXPECT_THAT(Values(exported.Body(), "ins", "id"), ElementsAre("1", "2", "3"));
}

TEST(Revisions, ATrackedParagraphMarkIsMarkedButTheEndOfTheStoryIsNot) {
  HostDocument document(u"a\nb");
  document.Block().AddRevision(u"a\nb", HostRevisionKind::kDeletion, u"Ann");
  const Exported exported = Export(document);
  EXPECT_EQ(FindAll(Find(exported.Body(), "p", 0), "pPr/rPr/del").size(), 1u);
  EXPECT_EQ(FindAll(Find(exported.Body(), "p", 1), "pPr/rPr/del").size(), 0u);
}

TEST(Revisions, RangesMayBeUnsortedEmptyOrBackwards) {
  HostDocument document(u"abcd");
  const uint32_t author = document.Block().strings.Add(u"Ann");
  // The empty range at 2 and the backwards one from 2 to 1 leave no trace, not even a split: "bc"
  // stays one run. The range at 0 is found although it is listed last.
  document.Block().revisions = {{3, 4, HostRevisionKind::kDeletion, author},
                                {2, 2, HostRevisionKind::kInsertion, author},
                                {2, 1, HostRevisionKind::kInsertion, author},
                                {0, 1, HostRevisionKind::kInsertion, author}};
  EXPECT_EQ(ContentOf(document), "p(ins[Ann](r(t'a')) r(t'bc') del[Ann](r(delText'd')))");
}

}  // namespace
}  // namespace nq::test

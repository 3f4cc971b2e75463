/*
 * Checks how list paragraphs of the host's model become numIds in the body and definitions in
 * numbering.xml. ListOf turns each Item into a one-letter paragraph with a format of its own, and
 * the tests export that document and read both sides. They pin down when paragraphs share a num,
 * when several nums share an abstractNum, and when a new definition has to state a start value so
 * that the count goes on.
 */
#include <gmock/gmock.h>

#include "support/export.h"

namespace nq::test {
namespace {

using testing::ElementsAre;
using Kind = HostNumberingKind;

struct Item {
  Kind kind = Kind::kDecimal;
  // Counts from 1, so level 2 comes out as ilvl 1.
  uint16_t level = 1;
  Flags<HostNumberingFlag> flags = {};
  char16_t suffix = u'.';
  uint16_t start = 1;
};

HostDocument ListOf(std::initializer_list<Item> items) {
  std::u16string text;
  for (char16_t letter = u'a'; letter < u'a' + items.size(); ++letter) text += {letter, u'\n'};
  HostDocument document(text);
  char16_t letter = u'a';
  for (const Item& item : items) {
    // The paragraph is picked by its text, which is why every item gets a different letter.
    HostParaFormatEx& format = document.Block().OwnFormat({&letter, 1});
    format.leftIndent = 360;
    format.firstLineIndent = -360;
    format.numbering = {.kind = item.kind,
                        .level = item.level,
                        .flags = item.flags,
                        .start = item.start,
                        .charAfter = item.suffix,
                        .separator = '\t'};
    ++letter;
  }
  return document;
}

xml::Node Numbering(const Exported& exported) { return exported.Root("word/numbering.xml"); }

TEST(Numbering, ParagraphsShareAListUntilOneRestarts) {
  // The second-level item does not end the list around it, so the fourth paragraph is still in num
  // 1. The fifth restarts at 5 and needs a second abstractNum.
  const Exported exported = Export(ListOf(
      {{}, {}, {Kind::kLowerLetter, 2}, {}, {Kind::kDecimal, 1, HostNumberingFlag::kRestart, u'.', 5}}));
  EXPECT_THAT(Values(exported.Body(), "numId"), ElementsAre("1", "1", "1", "1", "2"));
  EXPECT_THAT(Values(exported.Body(), "ilvl"), ElementsAre("0", "0", "1", "0", "0"));
  EXPECT_EQ(FindAll(Find(Numbering(exported), "abstractNum"), "lvl").size(), 9u);
  EXPECT_THAT(Outline(Find(Find(Numbering(exported), "abstractNum", 1), "lvl")),
              testing::StartsWith("start[val=5] numFmt[val=decimal] suff[val=tab] lvlText[val=%1.] "
                                  "pPr(tabs(tab[val=num pos=360]) ind[left=360 hanging=360]) rPr("));
}

TEST(Numbering, AnotherLookGoesOnCountingThroughAnOverride) {
  const Item bracket{.suffix = u')'};
  // The three suffixes give three nums over abstractNum 0, and sharing it keeps one count running
  // through all of them. A suffix seen before returns to its num, as the third and fifth items do.
  const Exported exported = Export(ListOf({{}, bracket, {}, {.suffix = u':'}, bracket}));
  EXPECT_THAT(Values(exported.Body(), "numId"), ElementsAre("1", "2", "1", "3", "2"));
  EXPECT_THAT(Values(Numbering(exported), "num/abstractNumId"), ElementsAre("0", "0", "0"));
  EXPECT_THAT(Values(Numbering(exported), "lvlOverride/lvl/lvlText"), ElementsAre("%1)", "%1:"));
}

TEST(Numbering, EqualBulletsShareAListAndNumbersGoOnAfterThem) {
  // The first number is 1, so the list that follows the second bullet has to start at 2. The
  // bullets themselves share num 1.
  const Exported exported = Export(ListOf({{Kind::kBullet}, {}, {Kind::kBullet}, {}}));
  EXPECT_THAT(Values(exported.Body(), "numId"), ElementsAre("1", "2", "1", "3"));
  EXPECT_THAT(Values(Numbering(exported), "lvl/start"), ElementsAre("1", "1", "2"));
  EXPECT_EQ(Values(Numbering(exported), "lvlText").front(), "\uF0B7");
  EXPECT_EQ(Values(Numbering(exported), "rFonts", "ascii").front(), "Symbol");
}

TEST(Numbering, ANumberedLevelUnderABulletStaysNumbered) {
  // Both items are in one definition: its first level is a bullet and its second a decimal that
  // starts at 3.
  const Exported exported = Export(ListOf({{Kind::kBullet}, {.level = 2, .start = 3}}));
  EXPECT_THAT(Outline(Find(Numbering(exported), "lvl", 1)),
              testing::StartsWith("start[val=3] numFmt[val=decimal] suff[val=tab] lvlText[val=%2.]"));
}

TEST(Numbering, ANumberThatGoesOnUnderAnItemAboveIsNotShownAsTheLevelsStart) {
  const Item below{.level = 2, .suffix = u')'};
  // The level-2 items are numbers 1, 2 and 3. The first bullet opens num 2, whose second level
  // starts at 2. After the next bullet that level would begin at 2 again, so the last item moves
  // to num 3 with a start of 3.
  const Exported exported = Export(ListOf({below, {Kind::kBullet}, below, {Kind::kBullet}, below}));
  EXPECT_THAT(Values(exported.Body(), "numId"), ElementsAre("1", "2", "2", "2", "3"));
  // Word counts the second in the list of bullets from its start, 2, and would show the third as 2 too.
  EXPECT_THAT(Values(Find(Numbering(exported), "abstractNum", 2), "lvl/start").at(1), "3");
}

TEST(Numbering, ANumberIsAsLargeAsTheTextAfterItAndABulletCanHaveASizeOfItsOwn) {
  // Negative heights are twips and sz is in half-points, so the value is divided by 10 and
  // rounded: 255 gives 25.5 and then 26, 244 gives 24. The result is at least 1, a positive height
  // falls back to 24, and a bulletSize other than 0 replaces the font's height.
  const struct {
    Kind kind;
    int16_t height;      // of the text's font
    int16_t bulletSize;  // twips
    std::string size;
  } cases[] = {{Kind::kDecimal, -255, 0, "26"}, {Kind::kDecimal, -244, 0, "24"},
               {Kind::kDecimal, -1, 0, "1"},    {Kind::kDecimal, 300, 0, "24"},
               {Kind::kBullet, -300, 0, "30"},  {Kind::kBullet, -300, 185, "19"},
               {Kind::kBullet, -300, 4, "1"}};
  for (const auto& row : cases) {
    HostDocument document = ListOf({{row.kind}});
    document.Block().paraFormats.back().numbering.bulletSize = row.bulletSize;
    document.Block().OwnFont(u"a").height = row.height;
    EXPECT_THAT(Values(Numbering(Export(document)), "lvl/rPr/sz"), ElementsAre(row.size))
        << row.height << " " << row.bulletSize;
  }
}

TEST(Numbering, ABulletKeepsItsOwnFontAndASymbolFontsCharacterItsByte) {
  // Characters of a symbol font are written as 0xF000 plus their byte, and one that is already in
  // that range stays as it is. Without a face the bullet character is ignored and Symbol's default
  // is used, unless symbolBullet names a byte.
  const struct {
    uint8_t symbolBullet;
    std::u16string_view face;
    char16_t bullet;
    std::string text, font;
  } cases[] = {{0, u"Wingdings", u'\u0178', "\uF09F", "Wingdings"},  // byte 0x9F of the Western code page
               {0, u"Wingdings", 0xF0A7, "\uF0A7", "Wingdings"},
               {0, u"Courier New", u'o', "o", "Courier New"},
               {0, u"", u'o', "\uF0B7", "Symbol"},
               {0xA7, u"", 0, "\uF0A7", "Symbol"}};
  for (const auto& row : cases) {
    HostDocument document = ListOf({{Kind::kBullet}});
    HostParaNumbering& numbering = document.Block().paraFormats.back().numbering;
    numbering.symbolBullet = row.symbolBullet;
    numbering.bullet = row.bullet;
    numbering.bulletFont = document.Block().strings.Add(row.face);
    const Exported exported = Export(document);
    EXPECT_EQ(Values(Numbering(exported), "lvlText").front(), row.text);
    EXPECT_THAT(Values(Numbering(exported), "rFonts", "ascii"), ElementsAre(row.font)) << row.text;
  }
}

TEST(Numbering, AMultiLevelNumberShowsTheLevelsAboveIt) {
  // The item's suffix follows its own level, while the levels above are joined by dots.
  const Exported exported = Export(ListOf({{Kind::kDecimal, 3, HostNumberingFlag::kMultiLevel, u')'}}));
  EXPECT_EQ(Values(Numbering(exported), "lvlText").at(2), "%1.%2.%3)");
}

TEST(Numbering, ALevelBeyondTheNinthIsNoList) {
  // Nine levels can be written, ilvl 0 to 8. The paragraph gets numId 0, which means no list, and
  // no definition is left to put in a part.
  const Exported exported = Export(ListOf({{.level = 10}}));
  EXPECT_THAT(Values(exported.Body(), "numId"), ElementsAre("0"));
  EXPECT_FALSE(exported.Has("word/numbering.xml"));
}

}  // namespace
}  // namespace nq::test

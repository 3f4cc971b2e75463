/*
 * Imports documents with a numbering part and checks the numbering record that each paragraph gets
 * for the host. The helpers nest: levels go into a definition, a num points to the definition, and
 * an item points to the num. Labels then plays the host and counts through the records, so most
 * expectations are the labels a reader would see. Other tests look directly at single fields, such
 * as bullets, fonts, indents and tabs.
 */
#include <gmock/gmock.h>

#include "core/numbers.h"
#include "import/styles/list_level.h"
#include "support/import.h"

namespace nq::test {
namespace {

using testing::ElementsAre;

std::string Level(int ilvl, const std::string& text, const std::string& format = "decimal",
                  const std::string& more = {}) {
  return "<w:lvl w:ilvl='" + std::to_string(ilvl) + "'><w:numFmt w:val='" + format + "'/><w:lvlText w:val='" +
         text + "'/>" + more + "</w:lvl>";
}
// Levels belong to the definition, and paragraphs refer to a num. Two nums with the same
// definition therefore share its levels.
std::string Definition(int id, const std::string& content) {
  return "<w:abstractNum w:abstractNumId='" + std::to_string(id) + "'>" + content + "</w:abstractNum>";
}
std::string Num(int id, int definition, const std::string& overrides = {}) {
  return "<w:num w:numId='" + std::to_string(id) + "'><w:abstractNumId w:val='" + std::to_string(definition) +
         "'/>" + overrides + "</w:num>";
}
/// The list with numId 1.
std::string List(const std::string& levels) { return Definition(0, levels) + Num(1, 0); }

std::string NumPr(int numId, int ilvl) {
  return "<w:numPr><w:ilvl w:val='" + std::to_string(ilvl) + "'/><w:numId w:val='" + std::to_string(numId) +
         "'/></w:numPr>";
}
std::string Item(int ilvl, int numId = 1) { return TextParagraph("x", NumPr(numId, ilvl)); }

/// Each item's number with its prefix and suffix, counted as the host counts.
std::vector<std::string> Labels(const std::string& numbering, const std::string& body) {
  const Imported imported = Import(Body(body).Numbering(numbering));
  const ImportedBlock story = imported.MainStory();
  // A non-zero character takes precedence, and the text is looked up only without one.
  const auto affix = [&](char16_t character, uint32_t text) {
    return ToUtf8(character ? std::u16string_view(&character, 1) : story.strings.Get(text));
  };
  std::vector<std::string> labels;
  // One counter per level, shared by all lists, with 0 for a level that has not counted yet. The
  // importer therefore has to send kRestart with the right start wherever another list came
  // between.
  std::array<int, 10> counters{};
  for (const BlockParagraph& paragraph : story.paragraphs) {
    const HostParaNumbering& item = story.FormatOf(paragraph).numbering;
    // Items without a counted number, such as bullets, give no label and leave the counters alone.
    if (item.kind < HostNumberingKind::kDecimal) continue;
    int& counter = counters.at(item.level);
    // For example, start 7 gives 7 for the first item and 8 for the next one without the flag. The
    // start is taken from the record, so a wrong one shows in the label.
    counter = counter == 0 || item.flags.Has(HostNumberingFlag::kRestart) ? item.start : counter + 1;
    std::fill(counters.begin() + item.level + 1, counters.end(), 0);
    // The counter is printed in decimal whatever the kind is, so Roman levels appear as "1." in
    // the expectations.
    labels.push_back(affix(item.charBefore, item.textBefore) + std::to_string(counter) +
                     affix(item.charAfter, item.textAfter));
  }
  return labels;
}

HostParaNumbering FirstItem(const std::string& level) {
  return Import(Body(Item(0)).Numbering(List(level))).MainStory().FormatOfText(u"x").numbering;
}

const std::string kThreeLevels = Level(0, "%1.") + Level(1, "(%2)") + Level(2, "%3:");

// In the second case the first item is on level 2 and silently takes 1 on the two levels above.
// The items that follow there are thus "(2)" and "2.", not "(1)" and "1.".
TEST(Lists, DeeperLevelsRestartAfterAHigherItemAndSkippedOnesUseUpTheirFirstNumber) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {Item(0) + Item(1) + Item(1) + Item(2) + Item(0) + Item(1) + Item(2),
       {"1.", "(1)", "(2)", "1:", "2.", "(1)", "1:"}},
      {Item(2) + Item(1) + Item(0), {"1:", "(2)", "2."}},
  };
  for (const auto& [body, labels] : cases) EXPECT_EQ(Labels(List(kThreeLevels), body), labels);
}

// The value names a level counted from one. With "1" only an item of the top level restarts the
// third, so "2:" follows "(2)" and "1:" comes after "2.". With "0" nothing restarts it, and it
// goes on to "3:". As Labels clears deeper counters itself, these numbers rely on the start that
// the import writes.
TEST(Lists, RestartLevelSaysWhichItemsRestartALevel) {
  const auto list = [](const std::string& restart) {
    return List(Level(0, "%1.") + Level(1, "(%2)") +
                Level(2, "%3:", "decimal", "<w:lvlRestart w:val='" + restart + "'/>"));
  };
  const std::string body = Item(0) + Item(1) + Item(2) + Item(1) + Item(2) + Item(0) + Item(1) + Item(2);
  EXPECT_THAT(Labels(list("1"), body), ElementsAre("1.", "(1)", "1:", "(2)", "2:", "2.", "(1)", "1:"));
  EXPECT_THAT(Labels(list("0"), body), ElementsAre("1.", "(1)", "1:", "(2)", "2:", "2.", "(1)", "3:"));
}

// Num 2 shares the definition of num 1 and continues with "2.". Num 3 has its own and starts at
// "1)", after which the first list must still arrive at "3.".
TEST(Lists, InstancesOfADefinitionCountTogetherAndOtherListsApart) {
  EXPECT_THAT(Labels(List(kThreeLevels) + Num(2, 0) + Definition(1, Level(0, "%1)")) + Num(3, 1),
                     Item(0) + Item(0, 2) + Item(0, 3) + Item(0)),
              ElementsAre("1.", "2.", "1)", "3."));
}

// Num 2 begins at 7 and goes on to 8, so the override is used up by its first item. Num 3 applies
// it to the second level only. In num 4 the override also brings a level of its own, and that
// level's start of 4 wins over the 7.
TEST(Lists, StartOverrideRestartsOnlyAtItsFirstParagraph) {
  const auto restart = [](int ilvl, const std::string& level = {}) {
    return "<w:lvlOverride w:ilvl='" + std::to_string(ilvl) + "'><w:startOverride w:val='7'/>" + level +
           "</w:lvlOverride>";
  };
  const std::string numbering = List(kThreeLevels) + Num(2, 0, restart(0)) + Num(3, 0, restart(1)) +
                                Num(4, 0, restart(0, Level(0, "%1-", "decimal", "<w:start w:val='4'/>")));
  EXPECT_THAT(Labels(numbering, Item(0) + Item(1) + Item(0, 2) + Item(0, 2) + Item(1, 3) + Item(0, 4)),
              ElementsAre("1.", "(1)", "7.", "8.", "(7)", "4-"));
}

// Unless the host, which shows the whole label above, would read otherwise: "1)-1)".
TEST(Lists, EachLevelAddsOnlyItsOwnPartToTheNumbersAbove) {
  const struct {
    std::string first, second, label;
  } cases[] = {{"%1.", "%1.%2.", "1."},         {"%1", "%1.%2", ".1"},  {"%1)", "%1-%2)", "1-1)"},
               {"%1.", "%1. Sec %2", " Sec 1"}, {"%1.", "%2.%3", "1."}, {"%1.", "%2--%1", "1-"}};
  // Only the second label is compared. The host puts the label above in front of it: "1." and "1."
  // read as "1.1.", and "1" and ".1" as "1.1". A reference to a deeper level, %3 here, adds
  // nothing.
  for (const auto& row : cases) {
    EXPECT_EQ(Labels(List(Level(0, row.first) + Level(1, row.second)), Item(0) + Item(1)).at(1), row.label)
        << row.second;
  }
  // The flag describes the list as a whole: this item is on the first level, but the second level
  // refers to %1.
  EXPECT_TRUE(FirstItem(Level(0, "%1") + Level(1, "%1.%2")).flags.Has(HostNumberingFlag::kMultiLevel));
  EXPECT_TRUE(FirstItem(kThreeLevels).flags.Has(HostNumberingFlag::kSingleLevel));
}

// A number above can be left to the host only if it would stand right before the own part. In
// "Section %1.%2" there is text in front, so "1." becomes part of the prefix and has to change to
// "2." after "Article 2". With isLgl the numbers above are decimal, hence "2.1" below an upper
// Roman level.
TEST(Lists, NumbersAboveThatTheHostWouldShowOtherwiseAreWrittenOut) {
  const std::string numbering =
      Definition(0, Level(0, "Article %1") + Level(1, "Section %1.%2")) + Num(1, 0) +
      Definition(1, Level(0, "%1", "decimal", "<w:start w:val='3'/>") + Level(1, "%1.%2")) + Num(2, 1) +
      Definition(2, Level(0, "%1.", "upperRoman") + Level(1, "%1.%2", "lowerLetter", "<w:isLgl/>")) +
      Num(3, 2) + Definition(3, Level(0, "%1.", "decimal", "<w:start w:val='3'/>") + Level(1, "%1.%2")) +
      Num(4, 3);
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {Item(0) + Item(1) + Item(1) + Item(0) + Item(1),
       {"Article 1", "Section 1.1", "Section 1.2", "Article 2", "Section 2.1"}},
      {Item(1, 2) + Item(1, 2), {"3.1", "3.2"}},  // the level above has never had an item
      {Item(0, 2) + Item(1, 2), {"3", ".1"}},     // the host shows "3" before ".1"
      {Item(0, 2) + Item(0) + Item(1, 2), {"3", "Article 1", "3.1"}},
      {Item(0, 3) + Item(0, 3) + Item(1, 3), {"1.", "2.", "2.1"}},
      {Item(0, 4) + Item(1, 2), {"3.", "1"}},  // the label of another list reads as the own numbers
  };
  for (const auto& [body, labels] : cases) EXPECT_EQ(Labels(numbering, body), labels) << body;

  const Imported imported =
      Import(Body(TextParagraph("a", NumPr(1, 0)) + TextParagraph("b", NumPr(1, 1))).Numbering(numbering));
  // With the number above already in the prefix, the host must not add it again.
  EXPECT_TRUE(imported.MainStory().FormatOfText(u"b").numbering.flags.Has(HostNumberingFlag::kSingleLevel));
}

// Letters repeat after 26, so 28 is the second letter twice. Values that a format cannot express,
// such as 4000 in Roman numerals, are shown in decimal.
TEST(Lists, NumbersAreShownInTheFormatOfTheirLevel) {
  const struct {
    NumberFormat format;
    int64_t value;
    std::u16string_view shown;
  } cases[] = {{NumberFormat::decimal, 12, u"12"},
               {NumberFormat::decimalZero, 7, u"07"},
               {NumberFormat::lowerLetter, 28, u"bb"},
               {NumberFormat::upperLetter, 3, u"C"},
               {NumberFormat::upperRoman, 1994, u"MCMXCIV"},
               {NumberFormat::lowerRoman, 4000, u"4000"},
               {NumberFormat::none, 5, u""},
               {NumberFormat::ordinal, 0, u"0"}};
  for (const auto& row : cases) EXPECT_EQ(ShowListNumber(row.format, row.value), row.shown) << row.value;
}

// Labels skips the items of the first level and so never clears the second counter for them. The
// last "1." appears only if the import marks that item as a restart. In the second list the empty
// number takes its separator with it, leaving "1.1" of "%1.%2.%3".
TEST(Lists, AnItemWithoutNumberStillRestartsTheLevelsBelowIt) {
  const std::string body = Item(0) + Item(1) + Item(1) + Item(0) + Item(1) + Item(2);
  EXPECT_THAT(Labels(List(Level(0, "Part", "none") + Level(1, "%2.")), body), ElementsAre("1.", "2.", "1."));
  EXPECT_THAT(Labels(List(Level(0, "%1", "none") + Level(1, "%1.%2") + Level(2, "%1.%2.%3")), body),
              ElementsAre("1", "2", "1", "1.1"));
}

// Both character fields have to be 0 here, since a non-zero one would hide the text.
TEST(Lists, CharactersBeyondOneByteGoAsTexts) {
  const HostParaNumbering item = FirstItem(Level(0, "第%1章"));
  EXPECT_EQ(std::tuple(item.charBefore, item.charAfter), std::tuple(0, 0));
  EXPECT_THAT(Labels(List(Level(0, "第%1章")), Item(0)), ElementsAre("第1章"));
}

// Starts outside what the host takes fall back to 1: 4001, 0 and the largest int. Kinds without a
// counterpart, like ordinal, become decimal, and isLgl makes a Roman level decimal while its start
// of 5 stays.
TEST(Lists, FormatAndStartAreBroughtIntoTheHostsRange) {
  const struct {
    std::string format, more;
    HostNumberingKind kind;
    int start;
  } cases[] = {
      {"lowerRoman", "<w:start w:val='4001'/>", HostNumberingKind::kLowerRoman, 1},
      {"upperLetter", "<w:start w:val='0'/>", HostNumberingKind::kUpperLetter, 1},
      {"upperRoman", "<w:start w:val='5'/><w:isLgl/>", HostNumberingKind::kDecimal, 5},
      {"ordinal", "<w:start w:val='2147483647'/>", HostNumberingKind::kDecimal, 1},
  };
  for (const auto& row : cases) {
    const HostParaNumbering item = FirstItem(Level(0, "%1.", row.format, row.more));
    EXPECT_EQ(std::tuple(item.kind, item.start), std::tuple(row.kind, row.start)) << row.format;
  }
}

// Symbol characters lose their private-use offset: U+F0A8 becomes 0xA8. U+F09F becomes 0x178, the
// character that byte 0x9F has in Windows code page 1252. A decimal level whose text has no number
// in it is a bullet too. A character beyond 16 bits is replaced by 0xB7 of Symbol.
TEST(Lists, BulletsKeepTheirCharacterAndFont) {
  const struct {
    std::string text, format, font;
    std::u16string_view face;
    uint32_t bullet;
  } cases[] = {{"\uF0A8", "bullet", "symbol", u"Symbol", 0xA8},
               {"\uF09F", "bullet", "Wingdings", u"Wingdings", 0x178},
               {"o", "bullet", "Courier New", u"Courier New", u'o'},
               {"–", "decimal", "Arial", u"Arial", 0x2013},
               {"\U0001F600", "bullet", "Arial", u"Symbol", 0xB7},
               // A symbol font draws no more than its table; Word shows anything else from another font.
               {"a", "bullet", "Symbol", u"Symbol", u'a'},
               {"\u2022", "bullet", "Symbol", u"Times New Roman", 0x2022},
               {"\u25AA", "bullet", "Wingdings", u"Times New Roman", 0x25AA}};
  for (const auto& row : cases) {
    const std::string font =
        "<w:rPr><w:rFonts w:ascii='" + row.font + "' w:hAnsi='" + row.font + "'/></w:rPr>";
    const Imported imported = Import(Body(Item(0)).Numbering(List(Level(0, row.text, row.format, font))));
    const ImportedBlock story = imported.MainStory();
    const HostParaNumbering& item = story.FormatOfText(u"x").numbering;
    EXPECT_EQ(std::tuple(item.kind, item.bullet, story.strings.Get(item.bulletFont)),
              std::tuple(HostNumberingKind::kBullet, row.bullet, row.face));
    // The bullet's font must not spill over to the text of the paragraph.
    EXPECT_EQ(story.FontOfText(u"x").FaceName(), u"Times New Roman");
  }
}

// The label is put in front of the paragraph's text, followed by a tab or, with suff set to space,
// by a space. An empty bullet still leaves its tab. Items on a level that is not defined, out of
// range or of an unknown num stay plain.
TEST(Lists, WhatIsNeitherNumberNorBulletBecomesText) {
  const auto textOf = [](const std::string& level, const std::string& item = Item(0)) {
    return Import(Body(item).Numbering(List(level))).Text();
  };
  EXPECT_EQ(textOf(Level(0, "Note:", "none")), u"Note:\tx\n");
  EXPECT_EQ(textOf(Level(0, "Note%1.", "none", "<w:suff w:val='space'/>")), u"Note x\n");
  EXPECT_EQ(textOf(Level(0, "", "bullet")), u"\tx\n");
  for (const std::string& undefined : {Item(1), Item(9), Item(-1), Item(0, 2)}) {
    EXPECT_EQ(textOf(Level(0, "Note:", "none"), undefined), u"x\n") << undefined;
  }
}

// The first definition has levels but no template code, so it must not be taken although it comes
// first. Num 2 points to a definition that does not exist, and its item gets no label.
TEST(Lists, DefinitionWithoutLevelsBorrowsThemByTemplateCode) {
  const std::string code = "<w:tmpl w:val='0A0B0C0D'/>";
  EXPECT_THAT(Labels(Definition(0, Level(0, "%1.")) + Definition(1, code) +
                         Definition(2, code + Level(0, "[%1]")) + Num(1, 1) + Num(2, 99),
                     Item(0) + Item(0, 2)),
              ElementsAre("[1]"));
}

// Indents are merged one by one: the paragraph sets only the left one, so the hanging 360 still
// comes from the level. The left indent also serves as a tab stop, at 900 behind the paragraph's
// own at 800.
TEST(Lists, OwnIndentsWinOverThoseOfTheLevel) {
  const Imported imported =
      Import(Body(TextParagraph(
                      "x", NumPr(1, 0) +
                               R"(<w:tabs><w:tab w:val="left" w:pos="800"/></w:tabs><w:ind w:left="900"/>)"))
                 .Numbering(List(
                     Level(0, "%1.", "decimal", R"(<w:pPr><w:ind w:left="720" w:hanging="360"/></w:pPr>)"))));
  const HostParaFormatEx format = imported.MainStory().FormatOfText(u"x");
  EXPECT_EQ(std::tuple(format.leftIndent, format.firstLineIndent, format.tabs[1].position),
            std::tuple(900, -360, 900));
}

// The number's tab stops at the first of them past the number, before the indent as well.
TEST(Lists, AnItemKeepsItsStopsBeforeTheIndent) {
  const std::string level = Level(0, "-", "bullet",
                                  R"(<w:pPr><w:tabs><w:tab w:val="num" w:pos="360"/></w:tabs>)"
                                  R"(<w:ind w:left="360" w:hanging="360"/></w:pPr>)");
  // The first row clears the level's stop at 360, yet 360 is still expected because the left
  // indent lies there.
  for (const std::string_view own : {R"(<w:tab w:val="clear" w:pos="360"/><w:tab w:val="num" w:pos="252"/>)",
                                     R"(<w:tab w:val="left" w:pos="252"/>)"}) {
    const Imported imported =
        Import(Body(TextParagraph("x", NumPr(1, 0) + "<w:tabs>" + std::string(own) + "</w:tabs>"))
                   .Numbering(List(level)));
    const HostParaFormatEx format = imported.MainStory().FormatOfText(u"x");
    EXPECT_EQ(std::tuple(format.tabs[0].position, format.tabs[1].position), std::tuple(252, 360)) << own;
  }
}

// "a" gets its number from the style, whose left indent of 400 beats the level's 720. The hanging
// 10 comes from a base style that names no list and loses to the level's 360. "b" names the list
// itself, so the level wins over the style.
TEST(Lists, StyleIndentsWinOnlyOverTheLevelThatTheStyleNames) {
  const std::string style = R"(<w:pStyle w:val="list"/>)";
  const Imported imported =
      Import(Body(TextParagraph("a", style) + TextParagraph("b", style + NumPr(1, 0)))
                 .Numbering(List(
                     Level(0, "%1.", "decimal", R"(<w:pPr><w:ind w:left="720" w:hanging="360"/></w:pPr>)")))
                 .Styles(R"(<w:style w:styleId="base"><w:pPr><w:ind w:hanging="10"/></w:pPr></w:style>
                            <w:style w:styleId="list"><w:basedOn w:val="base"/><w:pPr>)" +
                         NumPr(1, 0) + R"(<w:ind w:left="400"/></w:pPr></w:style>)"));
  const ImportedBlock story = imported.MainStory();
  EXPECT_EQ(story.FormatOfText(u"a").leftIndent, 400);
  EXPECT_EQ(story.FormatOfText(u"a").firstLineIndent, -360);
  EXPECT_EQ(story.FormatOfText(u"b").leftIndent, 720);
}

// The style's own record carries the prefix as well. Writing it must not advance the count, or the
// first paragraph would start at 2.
TEST(Lists, NumberedStyleHasItsOwnRecordAndUsesUpNoNumber) {
  const Imported imported =
      Import(Body(TextParagraph("x", R"(<w:pStyle w:val="s"/>)"))
                 .Numbering(List(Level(0, "Step %1")))
                 .Styles(R"(<w:style w:styleId="s"><w:pPr>)" + NumPr(1, 0) + "</w:pPr></w:style>"));
  EXPECT_EQ(imported.docData->strings.Get(imported.docData->styles[0].paragraph.numbering.textBefore),
            u"Step ");
  EXPECT_EQ(imported.MainStory().FormatOfText(u"x").numbering.start, 1);
}

// The body has already used 1 and 2, so a count carried over into the header would give 3.
TEST(Lists, EveryStoryCountsFromTheStart) {
  const Imported imported = Import(
      Body(Item(0) + Item(0) + R"(<w:sectPr><w:headerReference w:type="default" r:id="h"/></w:sectPr>)")
          .Header("h", Item(0))
          .Numbering(List(kThreeLevels)));
  EXPECT_EQ(imported.Header().FormatOfText(u"x").numbering.start, 1);
}

// The root element is never closed. The import reports the damage instead of going on without
// numbers.
TEST(Lists, MalformedPartFailsTheImport) {
  EXPECT_EQ(ImportResult(Body(Item(0)).Numbering("").Entry("word/numbering.xml", "<w:numbering>")),
            QV_CORRUPT);
}

}  // namespace
}  // namespace nq::test

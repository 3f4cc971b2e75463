/*
 * Checks the cell formats, fills and fonts that an imported table takes from its direct properties
 * and from its table style with its conditional parts. The helpers build the style XML;
 * ImportStyled puts it on a grid of three columns and four rows, whose cells the tests then find
 * by their text. Each row arrives as a HostTable of its own, so loops over block.tables go row by
 * row. Line sizes go in as eighths of a point and come out as twips: 8 becomes 20.
 */
#include <gtest/gtest.h>

#include "table_xml.h"

namespace nq::test {
namespace {

using Widths = Sides<int16_t>;

std::string Condition(const std::string& type, const std::string& properties) {
  return "<w:tblStylePr w:type='" + type + "'>" + properties + "</w:tblStylePr>";
}
// Wraps cell properties such as fills and borders; text and table properties go through Condition
// directly.
std::string CellCondition(const std::string& type, const std::string& properties) {
  return Condition(type, "<w:tcPr>" + properties + "</w:tcPr>");
}

// Four rows of the cells "a1", "b1", "c1" and so on.
ImportedBlock ImportStyled(const std::string& style, const std::string& look,
                           const std::string& type = "table", const std::string& otherStyles = "") {
  std::string rows;
  // The loop variable is a std::string because "a" + row would not compile with two plain C
  // strings.
  for (const std::string row : {"1", "2", "3", "4"})
    rows += Row(Cell("a" + row) + Cell("b" + row) + Cell("c" + row));
  const std::string table = Table({900, 900, 900}, rows, "<w:tblStyle w:val='T'/><w:tblLook " + look + "/>");
  return Import(Body(table).Styles("<w:style w:type='" + type + "' w:styleId='T'>" + style + "</w:style>" +
                                   otherStyles))
      .MainStory();
}

TEST(CellFormats, BordersComeFromTheCellThenTheRowThenTheTable) {
  const std::string table = "<w:tblBorders>" + Line("top", 8) + Line("left", 16) + Line("bottom", 24) +
                            Line("insideH", 32) + Line("insideV", 40) + "</w:tblBorders>";
  const std::string exception =
      "<w:tblPrEx><w:tblBorders>" + Line("insideV", 48) + "</w:tblBorders></w:tblPrEx>";
  const ImportedBlock block =
      ImportTable(Table({900, 900},
                        "<w:tr>" + exception + Cell("a") + Cell("b") + "</w:tr>" +
                            Row(Cell("c") + Cell("d", CellBorders("<w:top w:val='nil'/>"))),
                        table));
  // For a, the left 16 gives 40 and the top 8 gives 20, both from the table. The right side is the
  // row exception's 48, so 120, and the bottom is the table's insideH 32, so 80.
  EXPECT_EQ(CellFormatOf(block, u"a").borderWidths, (Widths{40, 20, 120, 80}));
  // The exception stops at its own row, so d has the table's insideV 40 on its left: 100. Its own
  // nil switches off the insideH above it, and the bottom 24 gives 60.
  EXPECT_EQ(CellFormatOf(block, u"d").borderWidths, (Widths{100, 0, 0, 60}));
}

TEST(CellFormats, MarginsAreMeasuredFromInsideTheBorder) {
  const std::string margin = "<w:tcMar><w:left w:w='100' w:type='dxa'/></w:tcMar>";
  const ImportedBlock block =
      ImportTable(Table({900, 900}, Row(Cell("a", CellBorders(Line("left", 12)) + margin) +
                                        Cell("b", CellBorders(Line("left", 48)) + margin))));
  // A line of 12 is 30 twips wide, which leaves 70 of the margin of 100. The right margin of 108
  // is the default, from which no line takes anything.
  EXPECT_EQ(CellFormatOf(block, u"a").margins, (Widths{70, 0, 108, 0}));
  // A line of 48 is 120 twips wide, more than the margin of 100, so the result stops at 0 instead
  // of turning negative.
  EXPECT_EQ(CellFormatOf(block, u"b").margins.left, 0);
}

TEST(CellFormats, RowValuesReachEveryCellAndSaturate) {
  const ImportedBlock block =
      ImportTable(Table({900}, Row(Cell("a", "<w:vAlign w:val='bottom'/>"),
                                   "<w:tblHeader/><w:trHeight w:val='400' w:hRule='exact'/>") +
                                   Row(Cell("b"), "<w:cantSplit/><w:trHeight w:val='99999'/>")));
  EXPECT_EQ(CellFormatOf(block, u"a").rowHeight, 400);
  EXPECT_EQ(CellFormatOf(block, u"a").verticalAlignment, HostCellAlignment::kBottom);
  EXPECT_EQ(CellFormatOf(block, u"a").rowFlags, HostRowFlag::kHeader);
  // The height is held in 16 bits, so 99999 is cut to the largest value, 32767; a plain conversion
  // would wrap round to another number.
  EXPECT_EQ(CellFormatOf(block, u"b").rowHeight, 32767);
  EXPECT_EQ(CellFormatOf(block, u"b").rowFlags, HostRowFlag::kCannotSplit);
}

TEST(CellFormats, AutomaticTextTurnsWhiteOnlyOnADarkFill) {
  const ImportedBlock block = ImportTable(
      Table({900, 900, 900}, Row(Cell("a") + Cell("b", Fill("000000")) + Cell("c", Fill("404040")))));
  EXPECT_EQ(block.RunOf(u"a").text, Color::kAutoText);
  EXPECT_EQ(block.RunOf(u"b").text, Color::kWhite);
  // The dark grey 404040 does not yet count as dark; its text stays automatic like that of a cell
  // without a fill.
  EXPECT_EQ(block.RunOf(u"c").text, Color::kAutoText);
}

// The last digit of each fill names its source: 0 the style itself, 1 and 2 the bands, 3 the first
// column, 4 the first row, 5 the last row, 6 the top left cell. A string of twelve such digits
// shows the whole table, three per row.
TEST(TableStyles, TheLookChoosesAmongTheConditions) {
  const std::string style =
      "<w:tblPr><w:tblStyleRowBandSize w:val='1'/></w:tblPr><w:tcPr>" + Fill("FFFF00") + "</w:tcPr>" +
      CellCondition("nwCell", Fill("FFFF06")) + CellCondition("firstRow", Fill("FFFF04")) +
      CellCondition("lastRow", Fill("FFFF05")) + CellCondition("firstCol", Fill("FFFF03")) +
      CellCondition("band1Horz", Fill("FFFF01")) + CellCondition("band2Horz", Fill("FFFF02"));
  // In 04A0 the bits for first row and first column are set, so row one reads 644 and the bands
  // start with row two: 311, 322, 311. In the second case row one is an ordinary band row. In the
  // third, w:val is present and outweighs the separate lastRow attribute; its 0200 bit also turns
  // the bands off.
  const struct {
    const char* look;
    const char* fills;
  } cases[] = {
      {"w:val='04A0'", "644311322311"},
      {"w:lastRow='1'", "111222111555"},
      {"w:val='0620' w:lastRow='1'", "444000000000"},
  };
  for (const auto& c : cases) {
    const ImportedBlock block = ImportStyled(style, c.look);
    std::string fills;
    for (const HostTable& row : block.tables) {
      for (const HostCellRecord& cell : row.cells)
        fills += std::to_string(Blue(block.FormatOf(cell).background));
    }
    EXPECT_EQ(fills, c.fills) << c.look;
  }
}

TEST(TableStyles, AWholeTableFormatReachesEveryCell) {
  const std::string whole =
      Condition("wholeTable", "<w:tblPr><w:tblBorders>" + Line("top", 8) + Line("insideH", 16) +
                                  "</w:tblBorders></w:tblPr><w:tcPr>" + Fill("FFFF07") + "</w:tcPr>");
  const ImportedBlock block = ImportStyled(whole, "w:val='04A0'");
  for (const HostTable& row : block.tables) {
    for (const HostCellRecord& cell : row.cells)
      EXPECT_EQ(block.FormatOf(cell).background, FromHexRgb(0xFFFF07));
  }
  // b1 lies at the table's top edge and has the top line of 20, with the insideH of 40 below. In
  // b4, at the bottom edge, the insideH is above and nothing is below.
  EXPECT_EQ(CellFormatOf(block, u"b1").borderWidths, (Widths{0, 20, 0, 40}));
  EXPECT_EQ(CellFormatOf(block, u"b4").borderWidths, (Widths{0, 40, 0, 0}));
}

TEST(TableStyles, AConditionGivesItsInnerBordersWithinItsRegion) {
  const std::string sides =
      CellBorders(Line("left", 8) + Line("bottom", 16) + Line("insideH", 24) + Line("insideV", 32));
  const ImportedBlock block =
      ImportStyled("<w:tblPr><w:tblBorders>" + Line("insideH", 2) + "</w:tblBorders></w:tblPr>" +
                       CellCondition("firstRow", sides) + CellCondition("lastCol", sides),
                   "w:firstRow='1' w:lastColumn='1'");
  // The first row is a region one row high: a1 gets its left line, 20, its insideV on the right,
  // 80, and its bottom line, 40. Its insideH does not appear here.
  EXPECT_EQ(CellFormatOf(block, u"a1").borderWidths, (Widths{20, 0, 80, 40}));
  // The region of the last column starts at c1, so the top of c2 lies inside it and takes insideH,
  // 60, as does its bottom.
  EXPECT_EQ(CellFormatOf(block, u"c2").borderWidths, (Widths{20, 60, 0, 60}));
  // a2 lies in neither region and has the table's own insideH of 2, which is 5. The line of 40
  // below a1 does not carry over to its top.
  EXPECT_EQ(CellFormatOf(block, u"a2").borderWidths, (Widths{0, 5, 0, 5}));
}

// The leading rows marked as headers count together as the first row. The unmarked c ends that
// run, so the mark on d no longer matters.
TEST(TableStyles, TheHeaderRowsAtTheTopAllTakeTheFirstRowsFormat) {
  const std::string header = "<w:tblHeader/>";
  const std::string rows =
      Row(Cell("a"), header) + Row(Cell("b"), header) + Row(Cell("c")) + Row(Cell("d"), header);
  const std::string table = Table({900}, rows, "<w:tblStyle w:val='T'/><w:tblLook w:firstRow='1'/>");
  const ImportedBlock block =
      Import(Body(table).Styles("<w:style w:type='table' w:styleId='T'>" +
                                CellCondition("firstRow", Fill("FFFF04")) + "</w:style>"))
          .MainStory();
  for (const std::u16string_view text : {u"a", u"b"})
    EXPECT_EQ(CellFormatOf(block, text).background, FromHexRgb(0xFFFF04)) << ToUtf8(text);
  for (const std::u16string_view text : {u"c", u"d"})
    EXPECT_EQ(CellFormatOf(block, text).background, Color::kAutoBackground) << ToUtf8(text);
}

// T is based on Grid and Grid on Plain, both defined after T. Values merge one by one: T replaces
// the left line and the fill of the first row, while the other lines and the bold text of Grid's
// first row stay.
TEST(TableStyles, TakeWhatTheirBasesSayAndOverrideIt) {
  const std::string grid =
      "<w:style w:type='table' w:styleId='Grid'><w:basedOn w:val='Plain'/><w:tblPr><w:tblBorders>" +
      Line("top", 8) + Line("left", 8) + Line("bottom", 8) + Line("right", 8) + Line("insideH", 8) +
      Line("insideV", 8) + "</w:tblBorders></w:tblPr>" + CellCondition("firstRow", Fill("FFFF04")) +
      Condition("firstRow", "<w:rPr><w:b/></w:rPr>") + "</w:style>";
  const std::string plain = "<w:style w:type='table' w:styleId='Plain'><w:rPr><w:i/></w:rPr>" +
                            CellCondition("lastRow", Fill("FFFF05")) + "</w:style>";
  const std::string own = "<w:basedOn w:val='Grid'/><w:tblPr><w:tblBorders>" + Line("left", 24) +
                          "</w:tblBorders></w:tblPr>" + CellCondition("firstRow", Fill("FFFF06"));
  const ImportedBlock block = ImportStyled(own, "w:firstRow='1' w:lastRow='1'", "table", grid + plain);
  // The left line of 24, 60 twips, is T's own; the other sides are Grid's 8.
  EXPECT_EQ(CellFormatOf(block, u"a2").borderWidths, (Widths{60, 20, 20, 20}));
  EXPECT_EQ(CellFormatOf(block, u"b2").borderWidths, (Widths{20, 20, 20, 20}));
  EXPECT_EQ(CellFormatOf(block, u"b1").background, FromHexRgb(0xFFFF06));
  // The fill of the last row and the italics of the text come from Plain, two links away.
  EXPECT_EQ(CellFormatOf(block, u"b4").background, FromHexRgb(0xFFFF05));
  EXPECT_EQ(block.FontOfText(u"c1").weight, HostFontRecord::kBoldWeight);
  EXPECT_EQ(block.FontOfText(u"c2").weight, HostFontRecord::kNormalWeight);
  EXPECT_TRUE(block.FontOfText(u"c2").italic);
}

TEST(TableStyles, FormatTheTextOfTheirCellsUnlessTheyAreOfAnotherType) {
  const std::string style = "<w:rPr><w:i/></w:rPr>" + Condition("firstRow", "<w:rPr><w:b/></w:rPr>");
  const ImportedBlock block = ImportStyled(style, "w:firstRow='1'");
  EXPECT_EQ(block.FontOfText(u"c1").weight, HostFontRecord::kBoldWeight);
  EXPECT_EQ(block.FontOfText(u"a2").weight, HostFontRecord::kNormalWeight);
  EXPECT_TRUE(block.FontOfText(u"a2").italic);
  // The same definition declared as a character style does not count as the table's style, so its
  // italics do not reach the cells.
  EXPECT_FALSE(ImportStyled(style, "w:firstRow='1'", "character").FontOfText(u"a2").italic);
}

}  // namespace
}  // namespace nq::test

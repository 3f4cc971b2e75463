/*
 * Imports small tables whose cells merge across or down and checks the host tables that come out.
 * Where the grid matters, the tests compare its drawing by Shape. A vertical merge needs cells
 * with the same edges in both rows, so the import may split a wide cell to get them; where that
 * fails, the rows go to separate tables.
 */
#include <gtest/gtest.h>

#include "table_xml.h"

namespace nq::test {
namespace {

const std::string kStart = "<w:vMerge w:val='restart'/>";
const std::string kUp = "<w:vMerge/>";
const std::string kStartAcross = "<w:hMerge w:val='restart'/>";
const std::string kAcross = "<w:hMerge/>";

TEST(CellMerges, AHorizontalMergeIsOneWideCellWithTheLastRightBorder) {
  const ImportedBlock block = ImportTable(Table(
      {100, 200, 300},
      Row(Cell("a", kStartAcross) + Cell("b", kAcross) + Cell("c", kAcross + CellBorders(Line("right", 8)))),
      kAtMargin));
  EXPECT_EQ(Shape(block), "[a < <]");
  EXPECT_EQ(block.Text(), u"a\n");
  // The grid adds up to 100 + 200 + 300 = 600. The border is declared on c, the last cell
  // absorbed, and size 8 makes 20 twips.
  EXPECT_EQ(CellOf(block, u"a").width, 600);
  EXPECT_EQ(CellFormatOf(block, u"a").borderWidths.right, 20);
}

TEST(CellMerges, RowsAreTiedTogetherWhereSplittingMakesThemMatch) {
  const std::string three = Row(Cell("a", kStart) + Cell("b") + Cell("c"));
  const std::string two = Row(Cell("a", kStart) + Cell("b", Span(2)));
  // In "fewer after", d spans two columns below b and c, so it is split and both rows have three
  // cells. In "other edges", x spans two columns below a, which spans one, so no split helps and x
  // keeps its text in a second table.
  const struct {
    const char* what;
    std::string rows;
    const char* shape;
  } cases[] = {
      {"alike", three + Row(Cell("x", kUp) + Cell("d") + Cell("e")) + three, "[a b c / ^ d e][a b c]"},
      {"fewer after", three + Row(Cell("x", kUp) + Cell("d", Span(2))), "[a b c / ^ d <]"},
      {"more after",
       two + Row(Cell("x", kUp) + Cell("c", Span(2))) + Row(Cell("x", kUp) + Cell("d") + Cell("e")),
       "[a b < / ^ c < / ^ d e]"},
      {"more before",
       Row(Cell("a", Span(2)) + Cell("b", kStart)) + Row(Cell("c") + Cell("d") + Cell("x", kUp)),
       "[a < b / c d ^]"},
      {"covers more",
       Row(Cell("a", Span(2) + kStart) + Cell("b")) +
           Row(Cell("x", kStartAcross + kUp) + Cell("x", kAcross) + Cell("c")),
       "[a < b / ^ <^ c]"},
      {"nothing to split", two + Row(Cell("x", kUp)), "[a b][x]"},
      {"other edges", three + Row(Cell("x", Span(2) + kUp) + Cell("d")), "[a b c][x d]"},
      {"inside a horizontal merge",
       Row(Cell("a", kStartAcross) + Cell("x", kAcross + kStart)) + Row(Cell("b") + Cell("c", kUp)),
       "[a <][b c]"},
      {"first row", Row(Cell("a", kUp) + Cell("b")), "[a b]"},
      {"row absorbed whole",
       Row(Cell("a", kStart) + Cell("b", kStart)) + Row(Cell("x", kUp) + Cell("x", kUp)) +
           Row(Cell("x", kUp) + Cell("c")),
       "[a b / ^ c]"},
      {"table absorbed",
       two + Row(CellWith(Table({100}, Row(Cell("x"))) + "<w:p/>", kUp) + Cell("c", Span(2))), "[a b / ^ c]"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Shape(ImportTable(Table({900, 900, 900}, c.rows))), c.shape) << c.what;
}

TEST(CellMerges, ColumnsWithoutWidthDoNotHoldUpTheRepair) {
  const std::string rows = Row(Cell("a", kStart) + Cell("b", kStart) + Cell("c")) +
                           Row(Cell("d") + Cell("x", kUp) + Cell("x", kUp) + Cell("e"));
  const ImportedBlock block = ImportTable(Table({0, 0, 0, 0}, rows));
  // Equal edges cannot tell the columns apart here, yet a is widened to make four cells, and only
  // the x below b is merged.
  EXPECT_EQ(Shape(block), "[a < b c / d x ^ e]");
}

TEST(CellMerges, TheTopCellTakesTheBottomBorderAndAFailedMergeLosesTheLineBetween) {
  const std::string box = CellBorders(Line("top", 8) + Line("bottom", 8));
  const ImportedBlock block = ImportTable(
      Table({900, 900}, Row(Cell("a", kStart + box) + Cell("b")) +
                            Row(Cell("", kUp + CellBorders(Line("bottom", 16))) + Cell("c")) +
                            Row(Cell("d", kStart + box) + Cell("e")) + Row(Cell("f", kUp + box))));
  EXPECT_EQ(CellFormatOf(block, u"a").borderWidths.bottom, 40);
  // The last row has one cell against two, so the merge fails; d and f both declare size 8 on
  // their shared edge and both lose it.
  EXPECT_EQ(CellFormatOf(block, u"d").borderWidths.bottom, 0);
  EXPECT_EQ(CellFormatOf(block, u"f").borderWidths.top, 0);
}

TEST(CellMerges, AGroupEndsBeforeItOutgrowsABlock) {
  const std::string text(30000, 't');
  const Imported document = Import(
      Body(Table({900, 900}, Row(Cell("a", kStart) + Cell(text)) + Row(Cell("x", kUp) + Cell(text)) +
                                 Row(Cell("b", kUp) + Cell(text)) + Row(Cell("x", kUp) + Cell(text)))));
  // Each row holds just over 30,000 characters, so the four tied rows are cut after two. Row b
  // continued a cell but now heads a block, and its text survives.
  ASSERT_EQ(document.blocks.Count(), 2u);
  EXPECT_EQ(document.blocks.At(0)->tables.at(0).rows, 2u);
  EXPECT_EQ(document.blocks.At(1)->tables.at(0).rows, 2u);
  EXPECT_EQ(document.blocks.At(1)->CharAt(1), u'b');
}

}  // namespace
}  // namespace nq::test

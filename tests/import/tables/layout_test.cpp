/*
 * Checks where the cell edges of imported tables lie, and how odd, nested, tracked and protected
 * tables come through. The tests build a table from grid, cell widths, indent and alignment,
 * import it, and compare the edges of a row with sums that can be done by hand. Lengths are twips;
 * each row is a HostTable of its own, and a nested table's rows follow the row that holds them.
 * Two numbers recur: the default side margin of 108, so 216 per cell, and the text width of 9000
 * that kPage sets up.
 */
#include <gtest/gtest.h>

#include "table_xml.h"

namespace nq::test {
namespace {

using Edges = std::vector<int>;

/// A case of the tables below: what it gives the table, and the edges that the table's first row takes.
struct EdgesCase {
  std::string given;
  // Starts with the left edge of the first cell, followed by the right edge of each cell.
  Edges edges;
};

// With the type pct a plain number counts fiftieths of a per cent, so 5000 is the full width.
std::string Width(const std::string& element, const std::string& value, const std::string& type = "dxa") {
  return "<w:" + element + " w:w='" + value + "' w:type='" + type + "'/>";
}

const std::string kTwoCells = Cell("a") + Cell("b");
// A page whose text is 9000 twips wide.
const std::string kPage =
    "<w:p/><w:sectPr><w:pgSz w:w='11000' w:h='15000'/><w:pgMar w:left='1000' w:right='1000'/></w:sectPr>";

// The table width scales the grid in proportion: 1000 and 3000 in a table of 9000 become 2250 and
// 6750. Percentages refer to the text width: 2500 is half of 9000, so 4500. Cell widths override
// the grid, as 700 does over 100. Where the shares ask for too much, the first cell gets its 40
// per cent, 3600, and the last the remaining 5400. A half share of 8000 beside a column of 2000
// makes 6000, which is stretched to 8000, so the first edge is 5333.
TEST(TableLayout, CellsTakeTheirPlacesFromGridWidthsAndAlignment) {
  // The indent places the text of the first cell, so 508 less the margin of 108 gives 400. A table
  // of 2000 starts at 3500 when centred and at 7000 on the right; from right to left its indent of
  // 500 counts from the right side and gives 6500.
  const struct {
    // Printed with a failure, to tell which case it was.
    const char* what;
    std::string table;
    Edges edges;
  } cases[] = {
      {"table width",
       Table({3000, 3000}, Row(kTwoCells), Width("tblW", "5000") + kAtMargin),
       {0, 2500, 5000}},
      {"percentage",
       Table({3000, 3000}, Row(kTwoCells), Width("tblW", "2500", "pct") + kAtMargin),
       {0, 2250, 4500}},
      {"wider percentage",
       Table({1000, 3000}, Row(kTwoCells), Width("tblW", "5000", "pct") + kAtMargin),
       {0, 2250, 9000}},
      {"wider table width",
       Table({1000, 3000}, Row(kTwoCells), Width("tblW", "6000") + kAtMargin),
       {0, 1500, 6000}},
      {"cells asking for more than the table width, of which the last gets what is left",
       Table({1000, 1000},
             Row(Cell("a", Width("tcW", "2000", "pct")) + Cell("b", Width("tcW", "5000", "pct"))),
             Width("tblW", "5000", "pct") + kAtMargin),
       {0, 3600, 9000}},
      {"cell width",
       Table({100, 100}, Row(Cell("a", Width("tcW", "700")) + Cell("b")), kAtMargin),
       {0, 700, 800}},
      {"cell widths past the margin and the cells' margins beyond it",
       Table({4000, 4000}, Row(Cell("a", Width("tcW", "5000")) + Cell("b", Width("tcW", "5000")))),
       {0, 4892, 9108}},
      {"cell widths past a grid wider than the text",
       Table({5000, 5000}, Row(Cell("a", Width("tcW", "6000")) + Cell("b", Width("tcW", "6000")))),
       {0, 4892, 9892}},
      {"cell shares that round above the grid by less than a fiftieth of a per cent",
       Table({2880, 2881, 2879},
             Row(Cell("a", Width("tcW", "1667", "pct")) + Cell("b", Width("tcW", "1667", "pct")) +
                 Cell("c", Width("tcW", "1666", "pct"))),
             Width("tblW", "8640") + kAtMargin),
       {0, 2880, 5761, 8640}},
      {"cell shares above the grid by more",
       Table({2000, 2000}, Row(Cell("a", Width("tcW", "2500", "pct")) + Cell("b")),
             Width("tblW", "8000") + kAtMargin),
       {0, 5333, 8000}},
      {"column without a width",
       "<w:tbl><w:tblPr>" + kAtMargin +
           "</w:tblPr><w:tblGrid><w:gridCol/><w:gridCol w:w='1000'/><w:gridCol w:w='1000'/></w:tblGrid>" +
           Row(Cell("a", Width("tcW", "2000")) + Cell("b") + Cell("c")) + "</w:tbl>",
       {0, 2000, 3000, 4000}},
      {"short grid",
       Table({100}, Row(Cell("a") + Cell("b", Width("tcW", "1500")) + Cell("c"))),
       {0, 100, 1600, 1883}},
      {"indent of the text", Table({100, 100}, Row(kTwoCells), Width("tblInd", "508")), {400, 500, 600}},
      {"centred", Table({1000, 1000}, Row(kTwoCells), "<w:jc w:val='center'/>"), {3500, 4500, 5500}},
      {"right", Table({1000, 1000}, Row(kTwoCells, "<w:jc w:val='end'/>")), {7000, 8000, 9000}},
      {"right to left",
       Table({1000, 1000}, Row(kTwoCells), "<w:bidiVisual/>" + Width("tblInd", "500")),
       {6500, 7500, 8500}},
      {"grid before",
       Table({100, 100}, Row(Cell("a"), "<w:gridBefore w:val='1'/>" + Width("wBefore", "300"))),
       {192, 292}},
      {"grid before past the grid", Table({100, 100}, Row(Cell("a"), "<w:gridBefore w:val='3'/>")), {0, 200}},
      {"huge span",
       Table({}, Row(Cell("a", Span(2147483647)) + Cell("b", Span(2147483647)))),
       {0, 4095 * 283 - 108, 4096 * 283 - 108}},
  };
  // Columns that the grid lacks are 283 wide: in the short grid the third cell ends at 1600 + 283
  // = 1883. The huge spans are limited so that the row has 4096 columns, of which the last cell
  // keeps one. Without such a limit the two spans would overflow an int when added.
  for (const auto& c : cases) {
    EXPECT_EQ(EdgesOf(Import(Body(c.table + kPage)).MainStory().tables.at(0)), c.edges) << c.what;
  }
}

// Settings XML that states the layout version which a document was made for.
std::string CompatibilityMode(const std::string& mode) {
  return "<w:compat><w:compatSetting w:name='compatibilityMode' "
         "w:uri='http://schemas.microsoft.com/office/word' "
         "w:val='" +
         mode + "'/></w:compat>";
}

// Without the setting, or below 15, the indent of 508 places the text and the edge lies at 400.
// From 15 on it places the edge itself.
TEST(TableLayout, TheIndentPlacesTheFirstCellsTextBeforeTheLayoutOf2013AndTheEdgeFromIt) {
  const EdgesCase cases[] = {
      {"", {400, 500, 600}},
      {CompatibilityMode("14"), {400, 500, 600}},
      {CompatibilityMode("15"), {508, 608, 708}},
      {CompatibilityMode("16"), {508, 608, 708}},
  };
  for (const auto& c : cases) {
    const std::string table = Table({100, 100}, Row(kTwoCells), Width("tblInd", "508"));
    EXPECT_EQ(EdgesOf(Import(Body(table + kPage).Settings(c.given)).MainStory().tables.at(0)), c.edges)
        << c.given;
  }
}

TEST(TableLayout, CellsThatWouldPassTheMarginStopWhereTheTextOfTheirCellsOrFrom2013TheirEdgeReachesIt) {
  const std::string table =
      Table({4000, 4000}, Row(Cell("a", Width("tcW", "5000")) + Cell("b", Width("tcW", "5000"))));
  const auto edges = [&](const std::string& settings) {
    return EdgesOf(Import(Body(table + kPage).Settings(settings)).MainStory().tables.at(0));
  };
  // The cells ask for 10000. In the older layout the table may reach past the text by a cell
  // margin on both sides: it loses 108 at the start, leaving 4892 for the first cell, and ends at
  // 9108.
  EXPECT_EQ(edges(CompatibilityMode("14")), (Edges{0, 4892, 9108}));
  // From 15 on the edges themselves stay within the text, so the first cell keeps its 5000 and the
  // second gets 4000.
  EXPECT_EQ(edges(CompatibilityMode("15")), (Edges{0, 5000, 9000}));
}

// In the older layout a table at the margin reaches into it by its first cell's margin, where the host has no
// cells: the text of a first cell without a left border stays at the margin, one with a border moves along.
TEST(TableLayout, TheFirstCellsTextStaysWhereTheTableReachesIntoTheMarginUnlessItHasALeftBorder) {
  const struct {
    const char* what;
    std::string firstCell;
    Edges edges;
    // The left margin expected for the first cell; the second keeps 108 in all the cases.
    int16_t firstMargin;
  } cases[] = {
      {"no border", Cell("a"), {0, 892, 1892}, 0},
      {"left border", Cell("a", CellBorders(Line("left", 8))), {0, 1000, 2000}, 88},
      {"no room for text",
       Cell("a", "<w:tcMar>" + Width("left", "600") + Width("right", "600") + "</w:tcMar>"),
       {0, 1000, 2000},
       600},
  };
  // Without a border the first cell is cut by 108 to 892 and its margin falls to 0, so its text
  // stays put. With one the cell keeps its 1000, and the margin is 108 less the line's 20. Two
  // margins of 600 do not fit into 1000, so there the cell is not cut at all.
  for (const auto& c : cases) {
    const ImportedBlock block =
        Import(Body(Table({1000, 1000}, Row(c.firstCell + Cell("b"))) + kPage)).MainStory();
    EXPECT_EQ(EdgesOf(block.tables.at(0)), c.edges) << c.what;
    EXPECT_EQ(CellFormatOf(block, u"a").margins.left, c.firstMargin) << c.what;
    EXPECT_EQ(CellFormatOf(block, u"b").margins.left, 108) << c.what;
  }
}

// Aligned by its own width of 1000, the short row would start at 4000 when centred and at 8000 on
// the right, while the full row starts at 3500 and 7000.
TEST(TableLayout, ARowIsAlignedWithTheColumnsThatItLeavesOutSoThatItKeepsItsPlaceOnTheGrid) {
  for (const std::string jc : {"center", "right"}) {
    const std::string shortRow = Row(Cell("c"), "<w:gridAfter w:val='1'/>");
    const std::string table = Table({1000, 1000}, Row(kTwoCells) + shortRow, "<w:jc w:val='" + jc + "'/>");
    const ImportedBlock block = Import(Body(table + kPage)).MainStory();
    ASSERT_EQ(block.tables.size(), 2u);
    EXPECT_EQ(EdgesOf(block.tables[1]).front(), EdgesOf(block.tables[0]).front()) << jc;
  }
}

// Where Word's alignment places the grid, the line at the table's start reaches half its width before it,
// and the host places the table by the line's outer edge. The rows keep their places on the grid, whatever
// their own lines.
TEST(TableLayout, AnAlignedTableStartsWithTheOuterEdgeOfItsFirstLine) {
  // The left line of 16 is 40 twips wide, and half of it moves 3500 to 3480 and 7000 to 6980. A
  // left-aligned table is not moved.
  const EdgesCase cases[] = {
      {"center", {3480, 4480, 5480}},
      {"right", {6980, 7980, 8980}},
      {"left", {0, 1000, 2000}},
  };
  // This row's own line is 120 twips wide. Were it used for the row's position, the row would
  // start 60 before the grid instead of 20.
  const std::string thickerLine = Row(Cell("c", CellBorders(Line("left", 48))) + Cell("d"));
  for (const auto& c : cases) {
    const std::string table = Table({1000, 1000}, Row(kTwoCells) + thickerLine,
                                    "<w:jc w:val='" + c.given + "'/>" + kAtMargin + "<w:tblBorders>" +
                                        Line("left", 16) + Line("right", 48) + "</w:tblBorders>");
    const ImportedBlock block = Import(Body(table + kPage)).MainStory();
    EXPECT_EQ(EdgesOf(block.tables.at(0)), c.edges) << c.given;
    EXPECT_EQ(EdgesOf(block.tables.back()).front(), c.edges.front()) << c.given;
  }
}

// In a cell the same, but the line stays inside the cell.
TEST(TableLayout, AnAlignedNestedTableStartsWithTheOuterEdgeOfItsFirstLineInsideItsCell) {
  // The width of each of the nested table's two columns, and the case.
  const std::pair<int, EdgesCase> cases[] = {
      {1000, {"center", {872, 1872, 2872}}},
      {1000, {"right", {1764, 2764, 3764}}},
      {1892, {"center", {0, 1892, 3784}}},
  };
  for (const auto& [column, c] : cases) {
    const std::string nested =
        Table({column, column}, Row(kTwoCells),
              "<w:jc w:val='" + c.given + "'/><w:tblBorders>" + Line("left", 16) + "</w:tblBorders>");
    const ImportedBlock block = ImportTable(Table({4000}, Row(CellWith(nested + "<w:p/>"))));
    EXPECT_EQ(EdgesOf(block.tables.at(1)), c.edges) << c.given << " in columns of " << column;
  }
}

TEST(TableLayout, RowsThatAskForMoreThanTheTableWidthAllGetTheSameShares) {
  // The wishes add up to 9000 in a table of 6000, so two thirds of each remain. The rows are alike
  // in order to show that shrinking one does not change what the next is given.
  const std::string row = Row(Cell("a", Width("tcW", "6000")) + Cell("b", Width("tcW", "3000")));
  const ImportedBlock block =
      Import(Body(Table({6000, 3000}, row + row + row, Width("tblW", "6000") + kAtMargin) + kPage))
          .MainStory();
  ASSERT_EQ(block.tables.size(), 3u);
  for (const HostTable& table : block.tables) EXPECT_EQ(EdgesOf(table), (Edges{0, 4000, 6000}));
}

// With a per cent sign the number is a true percentage, not a count of fiftieths: 50% of 9000 is
// 4500. The width applies although it comes from the style and not from the table.
TEST(TableLayout, AStyleWidthInPerCentIsThatShare) {
  const auto document = Body(Table({9000}, Row(Cell("a")), "<w:tblStyle w:val='T'/>" + kAtMargin) + kPage)
                            .Styles("<w:style w:type='table' w:styleId='T'><w:tblPr>" +
                                    Width("tblW", "50%", "pct") + "</w:tblPr></w:style>");
  EXPECT_EQ(EdgesOf(Import(document).MainStory().tables.at(0)), (Edges{0, 4500}));
}

TEST(TableLayout, ANestedTableIsScaledIntoItsCellAndFollowsItsRow) {
  const std::string nested = Table({2000, 6000}, Row(Cell("x") + Cell("y")));
  const ImportedBlock block = ImportTable(
      Table({4000, 100}, Row(CellWith(nested + "<w:p/>") + Cell("b")) + Row(Cell("c") + Cell("d"))));
  // The nested row is listed after the row that holds it and before the next outer one.
  EXPECT_EQ(Shape(block), "[xy b][x y][c d]");
  // The empty paragraph that closes the outer cell after the nested table leaves no line of its
  // own.
  EXPECT_EQ(block.Text(), u"x\ny\nb\nc\nd\n");
  // The columns stand at 1 to 3 and share the room of 3784, which puts the inner edge at 946.
  EXPECT_EQ(EdgesOf(block.tables.at(1)), (Edges{0, 946, 3784}));
}

// Word saves the grid that it laid out to make room for a nested table, if need be past the table's own
// width; the cells' wishes, which it could not meet, neither narrow that room nor squeeze the table inside.
TEST(TableLayout, AGridThatMakesRoomForANestedTableKeepsItsWidths) {
  const struct {
    const char* what;
    int nestedColumn;
    int otherColumn;
    Edges edges;
    Edges nestedEdges;
  } cases[] = {
      {"wider than the table", 6216, 2000, {0, 6216, 8216}, {0, 6000}},
      {"as wide as the table", 6216, 784, {0, 6216, 7000}, {0, 6000}},
      {"no room for the nested table", 5000, 2000, {0, 5000, 7000}, {0, 4784}},
  };
  // A table of 6000 needs a column of 6216 around it because of the two margins of 108. In a
  // column of 5000 it is narrowed to 4784.
  const std::string nested = Table({6000}, Row(Cell("x")), Width("tblW", "6000"));
  for (const auto& c : cases) {
    const ImportedBlock block = ImportTable(
        Table({c.nestedColumn, c.otherColumn},
              Row(CellWith(nested + "<w:p/>", Width("tcW", "1000")) + Cell("b", Width("tcW", "7000"))),
              Width("tblW", "7000") + kAtMargin));
    EXPECT_EQ(EdgesOf(block.tables.at(0)), c.edges) << c.what;
    EXPECT_EQ(EdgesOf(block.tables.at(1)), c.nestedEdges) << c.what;
  }
}

// The indent is room that the row does not have, not width to be scaled: the grid fills what is left of the
// cell beside it.
TEST(TableLayout, AnIndentedNestedTableIsFittedToTheRoomBesideItsIndent) {
  // Beside an indent of 500 there is room for 3284, or 1642 per column, so the inner edge is at
  // 2142. The right edge is 3784 with or without the indent.
  const EdgesCase cases[] = {
      {"0", {0, 1892, 3784}},
      {"500", {500, 2142, 3784}},
  };
  for (const auto& c : cases) {
    const std::string nested = Table({2000, 2000}, Row(kTwoCells), Width("tblInd", c.given));
    const ImportedBlock block = ImportTable(Table({4000}, Row(CellWith(nested + "<w:p/>"))));
    EXPECT_EQ(EdgesOf(block.tables.at(1)), c.edges) << "indent " << c.given;
  }
}

// Each level is indented and wider than its cell. Fitting a level exactly would leave some cells just wide
// enough to keep their margins, with less room inside than when they give them up, and the levels below could
// no longer be narrowed into it.
TEST(TableLayout, ADeepNestOfIndentedTablesWiderThanTheirCellsImports) {
  // The pairs run from the innermost table to the outermost, as the loop wraps the content once
  // per pair. tables.at(1) therefore belongs to the last pair.
  const std::pair<int, int> levels[] = {{221, 328}, {776, 327},  {367, 90},  {390, 67},
                                        {590, 79},  {2992, 328}, {3545, 487}};
  std::string content = TextParagraph("core");
  for (const auto& [first, second] : levels) {
    content =
        Table({first, second}, Row(CellWith(content + "<w:p/>") + Cell("b")) + Row(Cell("c") + Cell("d")),
              Width("tblInd", "113"));
  }
  const Docx document = Body(Table({4258, 4255}, Row(CellWith(content + "<w:p/>") + Cell("e"))) + "<w:p/>");
  ASSERT_EQ(ImportResult(document), QV_OK);
  // The outer cell offers 4258 - 216 = 4042, and the row ends at 4041, one short of an exact fit.
  EXPECT_EQ(EdgesOf(Import(document).MainStory().tables.at(1)), (Edges{113, 3567, 4041}));
}

// The cell of 1216 has room for 1000, which the indent of 5000 would use up several times over.
// The row gives up its indent and is narrowed to 998. A cell of 100 has no room for two columns,
// and the import fails as a whole.
TEST(TableLayout, ANestedRowIsNarrowedWhereScalingCannotHelp) {
  const auto nestedIn = [](int width, const std::string& indent) {
    const std::string nested = Table({1000, 1000}, Row(kTwoCells), Width("tblInd", indent));
    return Body(Table({width}, Row(CellWith(nested + "<w:p/>"))));
  };
  EXPECT_EQ(EdgesOf(Import(nestedIn(1216, "5000")).MainStory().tables.at(1)), (Edges{0, 499, 998}));
  EXPECT_EQ(ImportResult(nestedIn(100, "0")), QV_FAILURE);
}

// A cell without content gets an empty paragraph, while a row without cells and a table without
// rows vanish. The customXml and sdt wrappers are opened and their row and cell kept. The row with
// nothing but hidden text stays, with empty text.
TEST(TableStructure, OddRowsAndCellsKeepTheRestOfTheTable) {
  const std::string wrapped = "<w:customXml>" +
                              Row("<w:sdt><w:sdtContent>" + Cell("c") + "</w:sdtContent></w:sdt>") +
                              "</w:customXml>";
  const std::string hidden = "<w:p><w:r><w:rPr><w:vanish/></w:rPr><w:t>h</w:t></w:r></w:p>";
  const ImportedBlock block = ImportTable(
      Table({100, 100}, Row(Cell("a") + CellWith("")) + Row("") + wrapped + Row(CellWith(hidden))) +
      Table({}, ""));
  EXPECT_EQ(Shape(block), "[a ][c][]");
  EXPECT_EQ(block.Text(), u"a\n\nc\n\n");
}

TEST(TableStructure, TheDeepestNestingThatXmlAllowsImports) {
  std::string content = TextParagraph("core");
  // The cell margins are set to zero because the default ones take 216 per level and would use up
  // the 5000 after 23 levels.
  for (int level = 0; level < 165; ++level) {
    content = Table({5000}, Row(CellWith(content + "<w:p/>")),
                    "<w:tblCellMar>" + Width("left", "0") + Width("right", "0") + "</w:tblCellMar>");
  }
  EXPECT_EQ(ImportTable(content).tables.size(), 165u);
}

// Rows a and b share one insertion. Row c touches them and has the same author, but it is also
// deleted, so its insertion stands apart and the deletion makes the third revision.
TEST(TableRows, TrackedRowsThatTouchAreOneRevision) {
  const std::string inserted = "<w:ins w:id='1' w:author='A'/>";
  const ImportedBlock block =
      ImportTable(Table({100}, Row(Cell("a"), inserted) + Row(Cell("b"), inserted) +
                                   Row(Cell("c"), inserted + "<w:del w:id='2' w:author='B'/>")));
  ASSERT_EQ(block.revisions.size(), 3u);
  EXPECT_EQ(block.TextIn(block.revisions[0]), u"a\nb\n");
  EXPECT_EQ(block.revisions[1].kind, HostRevisionKind::kInsertion);
  EXPECT_EQ(block.RevisedText(HostRevisionKind::kDeletion), u"c\n");
}

TEST(TableRows, AColumnPermissionCoversItsCell) {
  // The column numbers count from 0, so 1 is the second cell, although the permission starts in
  // the first.
  const std::string start = "<w:permStart w:id='1' w:colFirst='1' w:colLast='1'/>";
  const ImportedBlock block = ImportTable(
      Table({100, 100}, Row(CellWith(start + TextParagraph("a")) + Cell("b")) + "<w:permEnd w:id='1'/>"));
  ASSERT_EQ(block.permissions.size(), 1u);
  EXPECT_EQ(block.TextIn(block.permissions[0]), u"b\n");
}

}  // namespace
}  // namespace nq::test

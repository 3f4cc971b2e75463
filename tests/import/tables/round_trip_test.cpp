/*
 * Imports a table, exports it again and queries the resulting XML. The import may spread one table
 * over several host tables and split its cells, so the export has to join them, restore the widths
 * and decide which borders belong to the table and which to a cell.
 */
#include <gtest/gtest.h>

#include "support/export.h"
#include "support/xml_query.h"
#include "table_xml.h"

namespace nq::test {
namespace {

using Strings = std::vector<std::string>;

TEST(TableRoundTrip, AHorizontalMergeComesBackAsOneCell) {
  const std::string cells = Cell("a", "<w:hMerge w:val='restart'/>") + Cell("b", "<w:hMerge/>") +
                            Cell("c", "<w:hMerge/>" + CellBorders(Line("right", 8)));
  const auto document = RoundTrip(Body(Table({100, 200, 300}, Row(cells), kAtMargin)));
  EXPECT_EQ(Values(document.Body(), "tcW", "w"), Strings{"600"});
  EXPECT_EQ(Values(document.Body(), "tblBorders/right", "sz"), Strings{"8"});
  EXPECT_EQ(Texts(document.Body(), "t"), Strings{"a"});
}

TEST(TableRoundTrip, EachRowIsATableOfItsOwnUnlessAVerticalMergeTiesItToTheNextAndAllComeBackAsOne) {
  const std::string rows = Row(Cell("a", "<w:vMerge w:val='restart'/>") + Cell("b")) +
                           Row(Cell("x", "<w:vMerge/>") + Cell("c")) + Row(Cell("d") + Cell("e"));
  const auto source = Body(Table({900, 900}, rows));
  const ImportedBlock block = Import(source).MainStory();
  // The merge ties the first two rows into one host table and the third gets its own. The export
  // joins both again; the x of the continued cell is gone and leaves an empty paragraph.
  ASSERT_EQ(block.tables.size(), 2u);
  EXPECT_EQ(block.tables[0].rows, 2u);
  EXPECT_EQ(
      Content(RoundTrip(source).Body()),
      "tbl(tr(tc(p(r(t'a'))) tc(p(r(t'b')))) tr(tc(p) tc(p(r(t'c')))) tr(tc(p(r(t'd'))) tc(p(r(t'e'))))) "
      "p");
}

TEST(TableRoundTrip, ACellThatWasSplitForAVerticalMergeKeepsItsWidth) {
  const std::string rows = Row(Cell("a", "<w:vMerge w:val='restart'/>") + Cell("b") + Cell("c")) +
                           Row(Cell("", "<w:vMerge/>") + Cell("d", Span(2)));
  const auto document = RoundTrip(Body(Table({1000, 700, 2000}, rows, kAtMargin)));
  // Widths are listed row by row, three cells and then two. The split of d at the edge between b
  // and c is undone: 700 + 2000 come back as one cell of 2700.
  EXPECT_EQ(Values(document.Body(), "tcW", "w"), (Strings{"1000", "700", "2000", "1000", "2700"}));
  EXPECT_EQ(Values(document.Body(), "vMerge"), (Strings{"restart", "continue"}));
}

TEST(TableRoundTrip, RowsWithOtherBordersThanTheFirstStateWhereTheyDiffer) {
  const std::string lined = Row(Cell("a", CellBorders(Line("left", 8))));
  // Lists the table's border first, then those of cells. The first row sets the table's border, so
  // a second row like it adds nothing, while one without the line has to state nil to undo it.
  const auto leftBorders = [](const std::string& rows) {
    const auto document = RoundTrip(Body(Table({900}, rows)));
    Strings found = Values(document.Body(), "tblBorders/left");
    for (const std::string& cell : Values(document.Body(), "tcBorders/left")) found.push_back(cell);
    return found;
  };
  EXPECT_EQ(leftBorders(lined + lined), Strings{"single"});
  EXPECT_EQ(leftBorders(lined + Row(Cell("b"))), (Strings{"single", "nil"}));
  EXPECT_EQ(leftBorders(Row(Cell("b")) + lined), (Strings{"none", "single"}));
}

TEST(TableRoundTrip, TheIndentPlacesTheEdgeInTheLayoutThatTheExportDeclares) {
  const auto indentAfter = [](const std::string& settings) {
    const std::string table = Table({900}, Row(Cell("a")), "<w:tblInd w:w='608' w:type='dxa'/>");
    const auto document = RoundTrip(Body(table).Settings(settings));
    EXPECT_EQ(Values(document.Root("word/settings.xml"), "compat/compatSetting"), Strings{"15"});
    return Values(document.Body(), "tblInd", "w");
  };
  // Without settings the older layout applies, where the indent is that of the text: 608 less the
  // cell margin of 108 puts the edge at 500. In mode 15 the indent is already that of the edge, so
  // 608 stays.
  EXPECT_EQ(indentAfter(""), Strings{"500"});
  EXPECT_EQ(indentAfter("<w:compat><w:compatSetting w:name='compatibilityMode' w:val='15'/></w:compat>"),
            Strings{"608"});
}

}  // namespace
}  // namespace nq::test

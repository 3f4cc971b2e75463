/*
 * Checks how the host's tables, which are lists of cells placed over ranges of the block's text,
 * become rows, grid columns and cell properties in the export. Tables nest when one range lies
 * inside another, and tables with nothing between them are written as one. The tests first lay out
 * the text, then add tables over parts of it, change single cells through the returned reference
 * and read the outline of the result. Cells are 1000 twips wide unless a test changes them, and an
 * empty string makes a cell without text.
 */
#include <gmock/gmock.h>

#include "support/export.h"

namespace nq::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// Widths are in twips and come out in eighths of a point, so a width of 15 is exported as 6 and
// one of 30 as 12.
HostCellFormat Boxed(int16_t width) {
  HostCellFormat format;
  format.borderWidths = Sides<int16_t>::All(width);
  return format;
}

// A cell refers to its format by a number counted from 1, so the size after the push is the number
// of the new entry. The cell must belong to the same block as the format.
void GiveOwnFormat(TestBlock& block, HostCellRecord& cell, const HostCellFormat& format) {
  block.cellFormats.push_back(format);
  cell.format = static_cast<uint32_t>(block.cellFormats.size());
}

TEST(Tables, BordersThatAllCellsShareAreTheTables) {
  HostDocument document(u"a\nb\nc\nd\n");
  document.Block().AddTable(2, {u"a\n", u"b\n", u"c\n", u"d\n"}, Boxed(15));
  const Exported exported = Export(document);
  EXPECT_EQ(Content(exported.Body()),
            "tbl(tr(tc(p(r(t'a'))) tc(p(r(t'b')))) tr(tc(p(r(t'c'))) tc(p(r(t'd'))))) p");
  for (const std::string side : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
    EXPECT_THAT(Values(exported.Body(), "tblBorders/" + side, "sz"), ElementsAre("6")) << side;
  }
  // Cell borders would override those of the table, so none may be left once the table has them
  // all.
  EXPECT_THAT(FindAll(exported.Body(), "tcBorders"), IsEmpty());
}

TEST(Tables, ACellSaysOnlyWhatDiffers) {
  HostDocument document(u"a\nb\nc\nd\n");
  HostCellFormat format = Boxed(15);
  HostTable& table = document.Block().AddTable(2, {u"a\n", u"b\n", u"c\n", u"d\n"}, format);
  // Starts from the format that the other cells keep, so left and right stay equal to the table's
  // and are not written. A top of 2 twips is rounded to 1 eighth of a point, and a bottom of 0 has
  // to be written as nil to switch off the table's line.
  format.borderWidths.top = 2;
  format.borderWidths.bottom = 0;
  format.margins.top = 50;
  format.verticalAlignment = HostCellAlignment::kBottom;
  // Cell 2 is the first of the second row, which is also the third tcPr in the export.
  GiveOwnFormat(document.Block(), table.cells[2], format);
  table.cells[2].formula = document.Block().strings.Add(u" SUM(ABOVE)");
  table.cells[2].type = HostCellType::kFormula;
  EXPECT_EQ(Outline(Find(Export(document).Body(), "tc/tcPr", 2)),
            "tcW[w=1000 type=dxa] tcBorders(top[val=single sz=1 space=0 color=auto] bottom[val=nil]) "
            "shd[val=clear color=auto fill=auto] tcMar(top[w=50 type=dxa]) vAlign[val=bottom] "
            "tcPr(f' SUM(ABOVE)' t[val=1])");
}

TEST(Tables, TablesThatTouchShareTheBordersOfTheFirstAndSpellOutThoseBetweenThem) {
  HostDocument document(u"a\nb\nc\nd\n");
  HostCellFormat heading = Boxed(15);
  // Sets the first table apart from the second: its top of 30 must become the top of the joined
  // table, while the second table's 15 must not replace it.
  heading.borderWidths.top = 30;
  document.Block().AddTable(2, {u"a\n", u"b\n"}, heading);
  document.Block().AddTable(2, {u"c\n", u"d\n"}, Boxed(15));
  const Exported exported = Export(document);
  EXPECT_THAT(Values(exported.Body(), "tblBorders/top", "sz"), ElementsAre("12"));
  EXPECT_THAT(Values(exported.Body(), "tblBorders/insideV", "sz"), ElementsAre("6"));
  EXPECT_THAT(FindAll(exported.Body(), "tcBorders/left"), IsEmpty());
  EXPECT_THAT(FindAll(exported.Body(), "tcBorders/right"), IsEmpty());
  // The line between the two tables is written from both sides, as the bottom of the upper cells
  // and the top of the lower ones. Index 2 is the first cell of the lower row.
  EXPECT_EQ(Content(Find(exported.Body(), "tcBorders", 0)), "bottom[single 6 0 auto]");
  EXPECT_EQ(Content(Find(exported.Body(), "tcBorders", 2)), "top[single 6 0 auto]");
}

TEST(Tables, TablesThatTouchAreOneInWhichEachRowKeepsItsPlace) {
  HostDocument document(u"a\nb\nc\nd\n");
  document.Block().AddTable(2, {u"a\n", u"b\n"}, {});
  HostCellFormat wider;
  wider.margins.left = 200;
  HostTable& indented = document.Block().AddTable(1, {u"c\n"}, wider);
  // This cell reaches from 500 to 1500, while the first row has edges at 0, 1000 and 2000.
  // Together they cut the grid into four columns of 500.
  indented.cells[0].left = 500;
  document.Block().AddTable(1, {u"d\n"}, {});
  const Exported exported = Export(document);
  EXPECT_THAT(Values(exported.Body(), "tcMar/left", "w"), ElementsAre("200"));
  EXPECT_EQ(Content(exported.Body()),
            "tbl(tr(tc(p(r(t'a'))) tc(p(r(t'b')))) tr(tc(p(r(t'c')))) tr(tc(p(r(t'd'))))) p");
  EXPECT_THAT(Values(exported.Body(), "tblInd", "w"), ElementsAre("0"));
  EXPECT_THAT(Values(exported.Body(), "tblGrid/gridCol", "w"), Each("500"));
  EXPECT_EQ(FindAll(exported.Body(), "gridCol").size(), 4u);
  // The first row fills the grid and has no row properties, so index 0 is the indented row, with
  // one column free on either side. The last row ends at 1000 and leaves two columns free.
  EXPECT_EQ(Content(Find(exported.Body(), "trPr", 0)),
            "gridBefore[1] wBefore[500 dxa] gridAfter[1] wAfter[500 dxa]");
  EXPECT_EQ(Content(Find(exported.Body(), "trPr", 1)), "gridAfter[2] wAfter[1000 dxa]");
}

TEST(Tables, RowsThatTheHostHoldsApartComeBackAsOneTableUnlessAControlBeginsBetweenThem) {
  const std::string grid = "<w:tblGrid><w:gridCol w:w='2000'/><w:gridCol w:w='2000'/></w:tblGrid>";
  const std::string row =
      "<w:tr><w:tc>" + TextParagraph("a") + "</w:tc><w:tc>" + TextParagraph("b") + "</w:tc></w:tr>";
  const std::string table = "<w:tbl>" + grid + row + "</w:tbl>";
  const std::string controlled =
      "<w:sdt><w:sdtPr><w:tag w:val='t'/></w:sdtPr><w:sdtContent>" + table + "</w:sdtContent></w:sdt>";
  const std::string cells = "tc(p(r(t'a'))) tc(p(r(t'b')))";
  // Two tables in a row cannot be told from one table with two rows after the import, so both come
  // back as one. A content control that starts between them needs its own table inside, and no
  // paragraph is put in between.
  const std::pair<std::string, std::string> cases[] = {
      {"<w:tbl>" + grid + row + row + "</w:tbl>", "tbl(tr(" + cells + ") tr(" + cells + ")) p"},
      {table + table, "tbl(tr(" + cells + ") tr(" + cells + ")) p"},
      {table + controlled, "tbl(tr(" + cells + ")) sdt(sdtContent(tbl(tr(" + cells + ")))) p"},
  };
  for (const auto& [body, content] : cases) {
    EXPECT_EQ(Content(RoundTrip(Body(body + "<w:p/>")).Body()), content) << body;
  }
}

TEST(Tables, MergedCellsSpanTheGridAndKeepAPlainParagraphEach) {
  HostDocument document(u"a\nb\nc\nd\n");
  HostTable& table = document.Block().AddTable(3, {u"a\n", u"", u"b\n", u"", u"", u"c\n", u"", u"", u"d\n"});
  // The nine cells form three rows. In each row the middle cell joins the left one, which gives a
  // span of 2 each time, and the left cells of rows two and three continue the one with a.
  for (const size_t index : {1, 4, 7}) table.cells[index].merge.Set(HostMergeFlag::kContinuesLeft);
  for (const size_t index : {3, 6}) table.cells[index].merge.Set(HostMergeFlag::kContinuesAbove);
  HostParaFormatEx& format = document.Block().OwnFormat(u"b");
  format.flags.Set(HostParaFlag::kPageBreakBefore);
  format.numbering.kind = HostNumberingKind::kDecimal;

  const Exported exported = Export(document);
  EXPECT_EQ(Content(Find(exported.Body(), "tbl")),
            "tr(tc(p(r(t'a'))) tc(p(r(t'b')))) tr(tc(p) tc(p(r(t'c')))) tr(tc(p) tc(p(r(t'd'))))");
  EXPECT_THAT(Values(exported.Body(), "vMerge"), ElementsAre("restart", "continue", "continue"));
  EXPECT_THAT(Values(exported.Body(), "gridSpan"), ElementsAre("2", "2", "2"));
  // Cells that continue another need a paragraph of their own. One list number and one page break
  // in the whole body show that these paragraphs do not copy the format of b.
  EXPECT_EQ(FindAll(exported.Body(), "numPr").size(), 1u);
  EXPECT_EQ(FindAll(exported.Body(), "pageBreakBefore").size(), 1u);
}

TEST(Tables, EmptyCellsTakeNoText) {
  HostDocument document(u"a\nb\nc");
  HostTable& table = document.Block().AddTable(5, {u"", u"a\n", u"", u"b\n", u""});
  // The first cell has nothing to its left or above it, so both merge flags must be ignored. The
  // last cell has no width, yet it still counts as a cell and gets its paragraph.
  table.cells[0].merge = {HostMergeFlag::kContinuesLeft, HostMergeFlag::kContinuesAbove};
  table.cells[4].width = 0;
  const Exported exported = Export(document);
  EXPECT_EQ(Content(exported.Body()), "tbl(tr(tc(p) tc(p(r(t'a'))) tc(p) tc(p(r(t'b'))) tc(p))) p(r(t'c'))");
  EXPECT_THAT(FindAll(exported.Body(), "gridSpan"), IsEmpty());
  EXPECT_THAT(FindAll(exported.Body(), "vMerge"), IsEmpty());
}

TEST(Tables, RowPropertiesComeInTheSchemasOrder) {
  HostDocument document(u"a\nb\n");
  HostCellFormat format;
  format.rowFlags = {HostRowFlag::kCannotSplit, HostRowFlag::kHeader};
  format.rowHeight = 300;
  HostCellRecord& narrow = document.Block().AddTable(1, {u"a\n", u"b\n"}, format).cells[1];
  // The second row covers 100 to 700 of a table 1000 wide, so the grid has edges at 0, 100, 700
  // and 1000, giving columns of 100, 600 and 300. One column stays free before the cell and one
  // after it.
  narrow.left = 100;
  narrow.width = 600;
  // The insertion covers all the text of the second row, so the row itself is marked as inserted,
  // after its other properties.
  document.Block().AddRevision(u"b\n", HostRevisionKind::kInsertion, u"Ann");

  const Exported exported = Export(document);
  EXPECT_THAT(Values(exported.Body(), "gridCol", "w"), ElementsAre("100", "600", "300"));
  EXPECT_EQ(Content(Find(exported.Body(), "trPr", 0)), "cantSplit tblHeader trHeight[300 atLeast]");
  EXPECT_EQ(Content(Find(exported.Body(), "trPr", 1)),
            "cantSplit tblHeader gridBefore[1] wBefore[100 dxa] gridAfter[1] wAfter[300 dxa] "
            "trHeight[300 atLeast] ins[Ann]");
}

TEST(Tables, TextMovedIntoADeletedRowAndDeletedThereKeepsBothMarks) {
  const std::string mark = " w:id='1' w:author='Ann' w:date='2020-01-02T03:04:05Z'";
  const Exported exported = RoundTrip(
      Body("<w:tbl><w:tblGrid><w:gridCol w:w='1000'/></w:tblGrid><w:tr><w:trPr><w:del" + mark +
           "/></w:trPr><w:tc><w:p><w:moveTo" + mark + "><w:del" + mark +
           "><w:r><w:delText>a</w:delText></w:r></w:del></w:moveTo></w:p></w:tc></w:tr></w:tbl><w:p/>"));
  EXPECT_THAT(Values(exported.Body(), "tr/trPr/del", "author"), ElementsAre("Ann"));
  // The move comes back as a plain insertion around the deletion. The row's own deletion mark must
  // not replace either of them.
  EXPECT_THAT(Texts(exported.Body(), "tc/p/ins/del/r/delText"), ElementsAre("a"));
}

TEST(Tables, ANestedTableIsFollowedByAParagraphInItsCell) {
  HostDocument document(u"a\nb\nc\nd\n");
  // A cell has to end with a paragraph in Word. The nested table with a fills its cell, so an
  // empty one is added; in the second cell d already follows the table.
  document.Block().AddTable(2, {u"a\n", u"b\nc\nd\n"});
  document.Block().AddTable(1, {u"a\n"});
  document.Block().AddTable(1, {u"c\n"});
  EXPECT_EQ(Content(Find(Export(document).Body(), "tr")),
            "tc(tbl(tr(tc(p(r(t'a'))))) p) tc(p(r(t'b')) tbl(tr(tc(p(r(t'c'))))) p(r(t'd')))");
}

TEST(Tables, NestedTablesThatTouchAreOne) {
  HostDocument document(u"a\nb\nc\n");
  // The outer cell covers all three paragraphs. The inner tables over a and b have nothing between
  // them and become two rows of one table, and c serves as the closing paragraph.
  document.Block().AddTable(1, {u"a\nb\nc\n"});
  document.Block().AddTable(1, {u"a\n"});
  document.Block().AddTable(1, {u"b\n"});
  EXPECT_EQ(Content(Find(Export(document).Body(), "tr")),
            "tc(tbl(tr(tc(p(r(t'a')))) tr(tc(p(r(t'b'))))) p(r(t'c')))");
}

TEST(Tables, TextBeforeATableInItsParagraphBecomesAParagraph) {
  // The table starts after a line break inside the paragraph, not at a paragraph's start. The text
  // before it is split off, and the line break itself is not written.
  HostDocument document(u"before\vcell\n");
  document.Block().AddTable(1, {u"cell\n"});
  EXPECT_EQ(Content(Export(document).Body()), "p(r(t'before')) tbl(tr(tc(p(r(t'cell'))))) p");
}

TEST(Tables, ASectionEndCutsATableAtTheNextRowThatIsNotMerged) {
  HostDocument document(u"a\nb\nc\nd\ne\nf\ng\n");
  HostTable& table =
      document.Block().AddTable(2, {u"a\n", u"b\n", u"c\n", u"d\n", u"", u"e\n", u"f\n", u"g\n"});
  // One section ends after a, in the middle of the first row, the other after d, just before a row
  // whose first cell continues the one above. Cutting there would tear the merged cell apart, so
  // the table is only cut before f.
  table.cells[4].merge.Set(HostMergeFlag::kContinuesAbove);
  document.AddSection(u"a\n").pageWidth = 10001;
  document.AddSection(u"d\n").pageWidth = 10002;
  document.AddSection().pageWidth = 10003;

  const Exported exported = Export(document);
  EXPECT_EQ(FindAll(Find(exported.Body(), "tbl", 0), "tr").size(), 3u);
  EXPECT_EQ(FindAll(Find(exported.Body(), "tbl", 0).NextSibling(), "sectPr").size(), 1u);
  EXPECT_THAT(Texts(Find(exported.Body(), "tbl", 1), "t"), ElementsAre("f", "g"));
  // The first three rows take the pages of the section in which the table starts. The second
  // section ends inside these rows and gets no properties at all.
  EXPECT_THAT(Values(exported.Body(), "pgSz", "w"), ElementsAre("10001", "10003"));
}

TEST(Tables, TheRowsBeforeACutStillSpellOutTheBordersToATableThatTheyTouch) {
  HostDocument document(u"a\nb\nc\nd\ne\n");
  document.Block().AddTable(1, {u"a\n"}, Boxed(15));
  document.Block().AddTable(2, {u"b\n", u"c\n", u"d\n", u"e\n"});
  // The section ends in the middle of the row with b and c, so the cut comes after that row and
  // leaves d and e as a table of their own.
  document.AddSection(u"b\n");
  document.AddSection();
  const Exported exported = Export(document);
  EXPECT_EQ(Content(Find(exported.Body(), "tbl", 0)), "tr(tc(p(r(t'a')))) tr(tc(p(r(t'b'))) tc(p(r(t'c'))))");
  // The joined table has the borders of the first one, but the second has none. Cell b must
  // therefore switch off the lines that it would otherwise take over at its top and left.
  EXPECT_EQ(Content(Find(Find(exported.Body(), "tbl", 0), "tcBorders", 1)), "top[nil] left[nil]");
  EXPECT_THAT(Texts(Find(exported.Body(), "tbl", 1), "t"), ElementsAre("d", "e"));
}

TEST(Tables, ASectionThatATableSwallowsInOneBlockKeepsItsPagesWhenItGoesOnInTheNext) {
  HostDocument document(u"a\nb\n");
  document.Block().AddTable(2, {u"a\n", u"b\n"});
  // This end lies in the middle of the only row, so the rest of the row, which is all the second
  // section has in this block, falls to the first section's pages.
  document.AddSection(u"a\n").pageWidth = 10001;
  document.AddSection().pageWidth = 10002;
  TestBlock& next = document.AddBlock(u"c\n");
  // Continues section 2 from position 1 to just past the end of the block. Its width of 10002 has
  // to appear after all, as c is written outside the table.
  next.sections.push_back({2, 1, next.Length() + 1});
  const Exported exported = Export(document);
  EXPECT_EQ(Content(exported.Body()), "tbl(tr(tc(p(r(t'a'))) tc(p(r(t'b'))))) p p(r(t'c')) p");
  EXPECT_THAT(Values(exported.Body(), "pgSz", "w"), ElementsAre("10001", "10002"));
}

TEST(Tables, ImpossibleTablesFailTheExport) {
  HostDocument crossing(u"a\nb\nc\n");
  crossing.Block().AddTable(2, {u"a\n", u"b\n"});
  // The two tables share b, so neither lies inside the other nor beside it.
  crossing.Block().AddTable(2, {u"b\n", u"c\n"});
  EXPECT_EQ(ExportResult(crossing), QV_FAILURE);

  HostDocument misaligned(u"a\nb\nc\n");
  HostCellRecord& cell = misaligned.Block().AddTable(2, {u"a\n", u"b\n", u"", u"c\n"}).cells[2];
  cell.merge.Set(HostMergeFlag::kContinuesAbove);
  // The cell continues the one above, which is 1000 wide, so at 900 their right edges no longer
  // meet.
  cell.width = 900;
  EXPECT_EQ(ExportResult(misaligned), QV_FAILURE);

  HostDocument empty(u"a\n");
  empty.Block().tables.emplace_back();
  EXPECT_EQ(ExportResult(empty), QV_FAILURE);

  HostDocument unplaced(u"a\n");
  // Positions in a block count from 1, so 0 means that the cell has no place in the text.
  unplaced.Block().AddTable(1, {u"a\n"}).cells[0].first = 0;
  EXPECT_EQ(ExportResult(unplaced), QV_FAILURE);

  HostDocument deep(u"a\n");
  // Every table covers the same text and therefore nests in the one before. The export must give
  // up with a failure instead of following a thousand levels.
  for (int level = 0; level < 1000; ++level) deep.Block().AddTable(1, {u"a\n"});
  EXPECT_EQ(ExportResult(deep), QV_FAILURE);
}

}  // namespace
}  // namespace nq::test

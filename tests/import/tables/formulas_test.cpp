/*
 * Checks table formulas: which neighbours an expression refers to, when a field becomes its cell's
 * formula, and which cell texts have their separators changed.
 */
#include <gtest/gtest.h>

#include "import/tables/formula_cells.h"
#include "table_xml.h"

namespace nq::test {
namespace {

// Builds a cell around a simple field that shows the result 42; whatever is passed as after stands
// behind the field in the same paragraph.
std::string Formula(const std::string& instruction, const std::string& after = {}) {
  return CellWith("<w:p><w:fldSimple w:instr='" + instruction + "'>" + TextRun("42") + "</w:fldSimple>" +
                  after + "</w:p>");
}

// Case and spaces do not matter, but the function name must match as a whole: the SUM inside
// CHECKSUM does not count, nor do bare parentheses.
TEST(Formulas, ADirectionCountsOnlyAsTheArgumentOfARangeFunction) {
  using enum FormulaDirection;
  const std::pair<std::u16string_view, Flags<FormulaDirection>> cases[] = {
      {u"sum ( left )", kLeft}, {u"SUM(ABOVE)+MAX(RIGHT)", {kAbove, kRight}},
      {u"SUM(A1:A3)", {}},      {u"CHECKSUM(ABOVE)", {}},
      {u"(BELOW)", {}},         {u"SUM(BELOW,1)+MIN(BELOW)", kBelow},
  };
  for (const auto& [expression, directions] : cases) {
    EXPECT_EQ(ConvertTableFormula(expression), directions) << ToUtf8(expression);
  }
}

TEST(Formulas, AFieldThatFillsItsCellBecomesTheCellsFormula) {
  const ImportedBlock block = ImportTable(Table(
      {900, 900}, Row(Formula(R"(=SUM(ABOVE) + 1 \* MERGEFORMAT \# "0.00")") + Formula("=1", TextRun("!")))));
  EXPECT_EQ(Shape(block), "[42 42!]");
  const HostCellRecord& cell = block.tables[0].cells[0];
  // The equals sign and both switches are gone from the formula; the number format is kept apart
  // from it.
  EXPECT_EQ(block.strings.Get(cell.formula), u"SUM(ABOVE) + 1");
  EXPECT_EQ(block.strings.Get(cell.numberFormat), u"0.00");
  // Two fields go in and one record remains, since the second shares its cell with "!" and stays a
  // field.
  EXPECT_EQ(block.records.size(), 1u);
}

// SUM(ABOVE) stands in the first column, so the 7,5 beside it is left alone. In 1.000,5 both
// separators change, giving 1,000.5, while commas behind a leading whole number or letter stay.
// The last number, 4,5, is in the summed column too, but its qv26:t entry goes with an unchanged
// text.
TEST(Formulas, OnlyTheLeadingNumberOfACellThatIsCalculatedWithGetsTheHostsSeparators) {
  std::string rows;
  for (const char* text : {"1.000,5", "- 2,5", "3 apples, 2 pears.", "a1,5"})
    rows += Row(Cell(text) + Cell("7,5"));
  rows +=
      Row(Cell("4,5", "<qv26:tcPr><qv26:name>n</qv26:name><qv26:t qv26:val='2'/></qv26:tcPr>") + Cell(""));
  const ImportedBlock block =
      Import(Body(Table({900, 900}, rows + Row(Formula("=SUM(ABOVE)") + Cell(""))))
                 .Settings("<w:decimalSymbol w:val=','/><w:listSeparator w:val=';'/>"))
          .MainStory();
  EXPECT_EQ(Shape(block), "[1,000.5 7,5][- 2.5 7,5][3 apples, 2 pears. 7,5][a1,5 7,5][4,5 ][42 ]");
  EXPECT_EQ(block.strings.Get(CellOf(block, u"4,5").name), u"n");
}

}  // namespace
}  // namespace nq::test

/*
 * Writes the properties of a table, its rows and its cells. Borders and margins are stated once
 * for the table, and a cell states only what differs, so what WriteCellProps compares with must
 * match what WriteTableProps wrote. Positions come from the grid, a list of column edges in twips
 * that has one entry more than there are columns. As elsewhere, elements are appended in call
 * order, which the schema fixes.
 */
#include "export/engine/table_props.h"

#include <algorithm>

#include "core/word_values.h"
#include "export/engine/for_each_side.h"
#include "export/engine/run_writer.h"
#include "export/format/property_values.h"

namespace nq::exp {
namespace {

void WriteTableWidth(xml::Node parent, El name, int64_t twips) {
  parent.AddWord(name).SetWord(At::w, twips).SetWord(At::type, WidthType::dxa);
}

/// `absent` is what a side without a line says.
void WriteCellBorder(xml::Node parent, El side, const CellBorder& border, std::u16string_view absent) {
  // A width of 0 means no line. The side is still named, since leaving it out would let a border
  // from elsewhere show.
  if (border.width == 0) {
    parent.AddWordVal(side, absent);
    return;
  }
  parent.AddWordVal(side, u"single")
      .SetWord(At::sz, BorderWidthToEighths(border.width))
      .SetWord(At::space, 0)
      .SetWord(At::color, FormatColorHex(border.color));
}

void WriteTableBorders(xml::Node tblPr, const CTable& table) {
  const xml::Node borders = tblPr.AddWord(El::tblBorders);
  ForEachSide([&](El side, const CellBorder& border) { WriteCellBorder(borders, side, border, u"none"); },
              table.outerBorders);
  WriteCellBorder(borders, El::insideH, table.insideH, u"none");
  WriteCellBorder(borders, El::insideV, table.insideV, u"none");
}

// States the grid columns that a row leaves free at either end. With edges 0, 1000, 2500 and 4000
// and one cell from 1000 to 2500, one column of 1000 is skipped before it and one of 1500 after
// it. The row must have a cell, as front() and back() are read.
void WriteSkippedColumns(xml::Node trPr, const CTable& table, TableRow cells) {
  if (const size_t before = table.GridIndex(cells.front().left); before > 0) {
    trPr.AddWordVal(El::gridBefore, before);
    WriteTableWidth(trPr, El::wBefore, cells.front().left - table.grid.front());
  }
  if (const size_t after = table.grid.size() - 1 - table.GridIndex(cells.back().Right()); after > 0) {
    trPr.AddWordVal(El::gridAfter, after);
    WriteTableWidth(trPr, El::wAfter, table.grid.back() - cells.back().Right());
  }
}

/// The table's borders around a cell. Where tables touch, the cells state the borders between them.
Sides<const CellBorder*> TableBordersAround(const CTable& table, CellPlace place) {
  const Sides<CellBorder>& outer = table.outerBorders;
  // Starts with the inner lines, in the order left, top, right, bottom; the tests below replace
  // those on the table's edge.
  Sides<const CellBorder*> around{&table.insideV, &table.insideH, &table.insideV, &table.insideH};
  if (place.column == 0) around.left = &outer.left;
  // A null pointer gives WriteCellBorders nothing to compare with, so the cell writes its own
  // border there.
  if (place.row == 0) around.top = table.followsTable ? nullptr : &outer.top;
  // A merged cell touches the right edge with the end of its merge, not with its own column. In a
  // table of three columns, one that starts at column 1 and takes in column 2 ends at 3 and gets
  // the outer border.
  if (EndOfHorizontalMerge(table.Row(place.row), place.column) == table.columns) around.right = &outer.right;
  if (place.row + 1 == table.RowCount()) around.bottom = table.isFollowedByTable ? nullptr : &outer.bottom;
  return around;
}

void WriteCellBorders(xml::Node tcPr, const ExportTableCell& cell,
                      const Sides<const CellBorder*>& inherited) {
  const xml::Node borders = tcPr.AddWord(El::tcBorders);
  const auto writeIfDifferent = [&](El side, const CellBorder& own, const CellBorder* table) {
    // Widths are compared in eighths of a point, the unit written to the file, so a difference
    // that rounding removes does not count.
    const bool isSame = table && table->color == own.color &&
                        BorderWidthToEighths(table->width) == BorderWidthToEighths(own.width);
    if (!isSame) WriteCellBorder(borders, side, own, u"nil");
  };
  ForEachSide(writeIfDifferent, cell.Borders(), inherited);
  borders.RemoveEmptyElement();
}

void WriteCellMargins(xml::Node tcPr, const Sides<int32_t>& margins, const Sides<int32_t>& inherited) {
  // Returning here avoids an empty w:tcMar; past it, at least one side differs and is written.
  if (margins == inherited) return;
  const xml::Node tcMar = tcPr.AddWord(El::tcMar);
  const auto writeIfDifferent = [&](El side, int32_t own, int32_t table) {
    if (own != table) WriteTableWidth(tcMar, side, own);
  };
  ForEachSide(writeIfDifferent, margins, inherited);
}

void WriteCellAlignment(xml::Node tcPr, HostCellAlignment alignment) {
  switch (alignment) {
    case HostCellAlignment::kTop: tcPr.AddWordVal(El::vAlign, VerticalJc::top); break;
    case HostCellAlignment::kCenter: tcPr.AddWordVal(El::vAlign, VerticalJc::center); break;
    case HostCellAlignment::kBottom: tcPr.AddWordVal(El::vAlign, VerticalJc::bottom); break;
  }
}

/// What only the host knows of a cell.
void WriteCellExtension(xml::Node tcPr, const HostCellRecord& cell, const HostStringList& strings) {
  if (cell.name == 0 && !cell.NeedsExtension()) return;
  const xml::Node extension = tcPr.AddElement(Ns::qv26, El::tcPr);
  const auto writeString = [&](El name, uint32_t id) {
    // String numbers count from 1, so the highest valid one equals the count; 0 stands for no
    // string, and a number beyond the list is passed over.
    if (id != 0 && id <= strings.Count()) WritePreservedText(extension, Ns::qv26, name, strings.Get(id));
  };
  writeString(El::name, cell.name);
  writeString(El::f, cell.formula);
  writeString(El::numFmt, cell.numberFormat);
  extension.AddElement(El::t).Set(Ns::qv26, At::val, ToUnderlying(cell.type));
}

}  // namespace

void WriteTableProps(xml::Node tbl, const CTable& table) {
  const xml::Node tblPr = tbl.AddWord(El::tblPr);
  // With an automatic width, the grid and the fixed layout below decide how wide the table is.
  tblPr.AddWord(El::tblW).SetWord(At::w, 0).SetWord(At::type, WidthType::auto_);
  tblPr.AddWordVal(El::jc, TableJc::left);
  // In the layout that the settings ask for, the indent places the table's edge.
  WriteTableWidth(tblPr, El::tblInd, table.grid.front());
  WriteTableBorders(tblPr, table);
  tblPr.AddWord(El::tblLayout).SetWord(At::type, TableLayoutType::fixed);
  const xml::Node margins = tblPr.AddWord(El::tblCellMar);
  ForEachSide([&](El side, int32_t margin) { WriteTableWidth(margins, side, margin); }, table.cellMargins);

  const xml::Node grid = tbl.AddWord(El::tblGrid);
  // Each column is the distance between two edges, so the loop starts at the second: 0, 1000, 2500
  // and 4000 give columns of 1000, 1500 and 1500.
  for (size_t edge = 1; edge < table.grid.size(); ++edge) {
    grid.AddWord(El::gridCol).SetWord(At::w, table.grid[edge] - table.grid[edge - 1]);
  }
}

void WriteRowProps(xml::Node tr, const CTable& table, size_t row, const Revision& revision,
                   DocumentIds& ids) {
  // The host keeps height and flags with each cell, while Word wants them once for the row. The
  // tallest cell decides, and starting at 0 means that a negative height never counts.
  int16_t height = 0;
  Flags<HostRowFlag> flags;
  for (const ExportTableCell& cell : table.Row(row)) {
    height = std::max(height, cell.cellFormat.rowHeight);
    flags.Set(cell.cellFormat.rowFlags);
  }

  const xml::Node trPr = tr.AddWord(El::trPr);
  if (flags.Has(HostRowFlag::kCannotSplit)) trPr.AddWord(El::cantSplit);
  if (flags.Has(HostRowFlag::kHeader)) trPr.AddWord(El::tblHeader);
  WriteSkippedColumns(trPr, table, table.Row(row));
  // The row may still grow with its content.
  if (height > 0) trPr.AddWordVal(El::trHeight, height).SetWord(At::hRule, HeightRule::atLeast);
  // In w:trPr, the marks of a tracked row come after the other properties, unlike in the w:rPr of
  // a paragraph mark.
  WriteRevisionMarks(trPr, revision, ids);
  trPr.RemoveEmptyElement();
}

void WriteCellProps(xml::Node tc, const CTable& table, CellPlace place, const HostStringList& strings) {
  const ExportTableCell& cell = table.Row(place.row)[place.column];
  const xml::Node tcPr = tc.AddWord(El::tcPr);
  WriteTableWidth(tcPr, El::tcW, cell.width);
  if (cell.gridSpan != 1) tcPr.AddWordVal(El::gridSpan, cell.gridSpan);
  if (cell.ContinuesAbove() || cell.isContinuedBelow) {
    // Only the topmost cell of a vertical merge restarts it. One in the middle continues above and
    // below alike, so the test for above has to decide.
    tcPr.AddWordVal(El::vMerge, cell.ContinuesAbove() ? MergeType::continue_ : MergeType::restart);
  }
  WriteCellBorders(tcPr, cell, TableBordersAround(table, place));
  WriteShading(tcPr, cell.cellFormat.background);
  WriteCellMargins(tcPr, cell.Margins(), table.cellMargins);
  WriteCellAlignment(tcPr, cell.cellFormat.verticalAlignment);
  WriteCellExtension(tcPr, cell, strings);
}

}  // namespace nq::exp

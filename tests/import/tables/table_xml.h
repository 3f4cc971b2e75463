// Small tables as XML, and what the import made of them.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/text.h"
#include "support/import.h"

namespace nq::test {

inline std::string CellWith(const std::string& content, const std::string& properties = {}) {
  return "<w:tc><w:tcPr>" + properties + "</w:tcPr>" + content + "</w:tc>";
}
inline std::string Cell(const std::string& text, const std::string& properties = {}) {
  return CellWith(TextParagraph(text), properties);
}
inline std::string Row(const std::string& cells, const std::string& properties = {}) {
  return "<w:tr><w:trPr>" + properties + "</w:trPr>" + cells + "</w:tr>";
}
inline std::string Table(std::initializer_list<int> grid, const std::string& rows,
                         const std::string& properties = {}) {
  std::string xml = "<w:tbl><w:tblPr>" + properties + "</w:tblPr><w:tblGrid>";
  for (const int width : grid) xml += "<w:gridCol w:w='" + std::to_string(width) + "'/>";
  return xml + "</w:tblGrid>" + rows + "</w:tbl>";
}

/// Places the grid of a table of the older layout, whose indent is that of its first cell's text, at the
/// margin.
inline const std::string kAtMargin = "<w:tblInd w:w='108' w:type='dxa'/>";

inline std::string Span(int columns) { return "<w:gridSpan w:val='" + std::to_string(columns) + "'/>"; }
/// A single line; 20 twips wide for each 8 of `size`.
inline std::string Line(const std::string& side, int size) {
  return "<w:" + side + " w:val='single' w:sz='" + std::to_string(size) + "'/>";
}
inline std::string CellBorders(const std::string& sides) {
  return "<w:tcBorders>" + sides + "</w:tcBorders>";
}
inline std::string Fill(const std::string& color) { return "<w:shd w:val='clear' w:fill='" + color + "'/>"; }

inline ImportedBlock ImportTable(const std::string& xml) { return Import(Body(xml + "<w:p/>")).MainStory(); }

/// The innermost cell that holds the text.
inline const HostCellRecord& CellOf(const ImportedBlock& block, std::u16string_view text) {
  const uint32_t position = block.PositionOf(text);
  const HostCellRecord* found = &block.tables.at(0).cells.at(0);
  for (const HostTable& table : block.tables) {
    for (const HostCellRecord& cell : table.cells) {
      if (cell.first <= position && position <= cell.last) found = &cell;
    }
  }
  return *found;
}
inline const HostCellFormat& CellFormatOf(const ImportedBlock& block, std::u16string_view text) {
  return block.FormatOf(CellOf(block, text));
}

/// Each host table in brackets with "/" between its rows. A cell is its text without paragraph marks, after
/// "<" when it continues the cell to its left and "^" when it continues the one above.
inline std::string Shape(const ImportedBlock& block) {
  std::string shape;
  for (const HostTable& table : block.tables) {
    for (size_t i = 0; i < table.cells.size(); ++i) {
      const HostCellRecord& cell = table.cells[i];
      shape += i == 0 ? "[" : i % table.columns == 0 ? " / " : " ";
      if (cell.merge.Has(HostMergeFlag::kContinuesLeft)) shape += '<';
      if (cell.merge.Has(HostMergeFlag::kContinuesAbove)) shape += '^';
      shape +=
          ToUtf8(ReplaceAllText(block.text.substr(cell.first - 1, cell.last + 1 - cell.first), u"\n", u""));
    }
    shape += "]";
  }
  return shape;
}

/// The left edge of each cell of a host table's first row, then the right edge of the last.
inline std::vector<int> EdgesOf(const HostTable& table) {
  std::vector<int> edges;
  for (size_t i = 0; i < table.columns; ++i) edges.push_back(table.cells[i].left);
  edges.push_back(edges.back() + table.cells[table.columns - 1].width);
  return edges;
}

}  // namespace nq::test

// Builds one table row by row: the properties that reach each cell, and the columns that it takes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "import/tables/cell_format.h"
#include "import/tables/table_model.h"
#include "import/tables/table_style.h"

namespace nq {

/// What is known of a table before its first row.
struct TableSetup {
  const TableStyle& style;
  const Theme& theme;
  size_t rowCount = 0;
  int32_t availableWidth = 0;
  bool isNested = false;
  bool marginCoversBorder = true;   // a first cell's margin counts as at least half of its border
  bool indentPlacesBorder = false;  // else the indent is that of the first cell's text
};

class TableBuilder {
 public:
  TableBuilder(const TableSetup& setup, const TableProperties& properties, TableGrid grid);

  /// Fails with 9 for more cells than a grid can have columns.
  void StartRow(const TableProperties& exceptions, const RowProperties& properties, size_t cellCount);
  /// Returns the conditions of the table's style that the cell meets.
  TableConditions StartCell(const CellProperties& properties, uint32_t position);
  void EndCell(uint32_t position) { CurrentCell().text.last = position; }
  /// Places the row's cells on the grid, which grows until they have their preferred widths.
  void LayOutRow();

  CTbl& Table() { return table_; }
  TableRow& CurrentRow() { return table_.rows.back(); }
  TableCell& CurrentCell() { return CurrentRow().cells.back(); }

 private:
  struct CellRequest {
    uint32_t span = 1;
    WidthSpec width;
  };

  struct OpenRow {
    TableProperties table;  // with the row's exceptions
    RowProperties properties;
    TableConditions conditions;
    size_t cellCount = 0;
    BandCounter columnBand{TableCondition::kBand1Vert, TableCondition::kBand2Vert};
    std::vector<CellRequest> requests;
  };

  bool IsFirstRow() const { return table_.rows.size() == 1; }
  bool IsLastRow() const { return table_.rows.size() >= setup_.rowCount; }
  TableConditions NextRowConditions();
  void AlignRow();
  CellPlace NextCellPlace();
  CellProperties EffectiveProperties(const CellProperties& own, TableConditions conditions) const;
  void IndentRow(const CellProperties& firstCell, int16_t leftBorder);
  uint32_t SkipGridBefore(int32_t tableWidth);
  void AssignColumns(uint32_t column, int32_t baseWidth);
  bool SqueezesNestedTable(const TableGrid& saved) const;
  void FitPreferredWidths(int32_t baseWidth, int32_t tableWidth);
  int64_t RoomToGrow(int32_t tableWidth) const;

  TableSetup setup_;
  TableProperties properties_;
  CTbl table_;
  OpenRow row_;
  BandCounter rowBand_{TableCondition::kBand1Horz, TableCondition::kBand2Horz};
  std::optional<int32_t> firstCellMargin_;
  int64_t writtenGridWidth_ = 0;
  int32_t heldWidth_ = 0;        // of a grid that Word laid out to make room for a nested table
  bool isInHeaderRows_ = false;  // every row up to the present one repeats as a header
};

}  // namespace nq

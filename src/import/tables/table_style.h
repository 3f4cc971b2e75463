// What table styles say of tables, rows and cells, and which of their conditions a row or a cell meets.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "import/styles/imported_style.h"
#include "import/tables/table_properties.h"

namespace nq {

class StyleSheet;

using TableConditions = Flags<TableCondition>;

struct TableStyleLevel {
  TableCondition condition = TableCondition::kWholeTable;
  TableProperties table;
  RowProperties row;
  CellProperties cell;
};

struct TableStyle {
  /// The style's own properties, with its "wholeTable" formats over them.
  TableStyleLevel whole;
  /// The others, each overriding those before it.
  std::vector<TableStyleLevel> conditional;
};

/// Reads each style once, when the first table of the document uses it, over what its bases say.
class TableStyles {
 public:
  /// For null, a style that says nothing.
  const TableStyle& Get(const ImportedStyle* style, const StyleSheet& sheet);

 private:
  std::unordered_map<const ImportedStyle*, TableStyle> styles_;
};

/// Counts rows, or the cells of a row, into bands that alternate between two conditions.
class BandCounter {
 public:
  BandCounter(TableCondition first, TableCondition second) : current_(first), other_(second) {}

  /// The condition of the next row or cell; none when the bands have no size.
  TableConditions Advance(uint32_t size);
  /// The present row or cell has a format of its own, and the band starts after it.
  void Skip() { position_ = 0; }
  /// 1-based within the band; 0 outside.
  uint32_t Position() const { return position_; }

 private:
  TableCondition current_;
  TableCondition other_;
  uint32_t position_ = 0;
};

}  // namespace nq

#include <gtest/gtest.h>

#include "export/model/table_layout.h"

namespace nq::exp {
namespace {

CTable OneCellTable(uint32_t first, uint32_t last) {
  CTable table;
  table.columns = 1;
  ExportTableCell& cell = table.cells.emplace_back();
  cell.first = first;
  cell.last = last;
  return table;
}

TEST(TablePositions, APositionIsInsideBeforeBetweenOrAfterTheSiblingTables) {
  using enum TablePosition::Place;
  const std::vector<CTable> tables = {OneCellTable(5, 9), OneCellTable(20, 30)};
  const struct {
    uint32_t position;
    TablePosition::Place place;
    size_t table;
  } cases[] = {
      {1, kBefore, 0},   {5, kInside, 0},  {9, kInside, 0}, {10, kBetween, 0},
      {19, kBetween, 0}, {25, kInside, 1}, {31, kAfter, 1},
  };
  for (const auto& [position, place, table] : cases) {
    const TablePosition found = FindTableAtPosition(tables, position);
    EXPECT_EQ(found.place, place) << position;
    EXPECT_EQ(found.table, &tables[table]) << position;
    EXPECT_EQ(found.Inside(), place == kInside ? &tables[table] : nullptr) << position;
  }
  EXPECT_EQ(FindTableAtPosition({}, 1).place, kNoTables);
}

}  // namespace
}  // namespace nq::exp

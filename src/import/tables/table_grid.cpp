#include "import/tables/table_grid.h"

#include <algorithm>

#include "core/numbers.h"

namespace nq {

int64_t TableGrid::Width(size_t first, size_t end) const {
  int64_t sum = 0;
  for (size_t column = first; column < end; ++column) sum += widths_[column];
  return sum;
}

std::vector<int64_t> TableGrid::Edges() const {
  std::vector<int64_t> edges{0};
  for (const int32_t width : widths_) edges.push_back(edges.back() + width);
  return edges;
}

void TableGrid::AddColumn(int64_t width) {
  if (Count() == kMaxGridColumns) return;
  widths_.push_back(Saturate<int32_t>(width));
  total_ += widths_.back();
}

void TableGrid::GrowGrid(size_t column, int64_t amount, int32_t tableWidth) {
  total_ -= widths_[column];
  widths_[column] = Saturate<int32_t>(widths_[column] + amount);
  total_ += widths_[column];
  if (tableWidth > 0 && total_ > tableWidth) ScaleTo(tableWidth);
}

void TableGrid::Stretch(int32_t tableWidth) {
  if (total_ > 0 && total_ < tableWidth) ScaleTo(tableWidth);
}

void TableGrid::ScaleTo(int32_t tableWidth) {
  for (int32_t& width : widths_) width = Saturate<int32_t>(MulDiv64(width, tableWidth, total_));
  const int64_t roundingError = Width(0, Count()) - tableWidth;
  widths_.back() = Saturate<int32_t>(std::max<int64_t>(widths_.back() - roundingError, 0));
  total_ = tableWidth;
}

void TableGrid::Scale(int64_t numerator, int64_t denominator) {
  for (int32_t& width : widths_) width = Saturate<int32_t>(width * numerator / denominator);
  total_ = Width(0, Count());
}

}  // namespace nq

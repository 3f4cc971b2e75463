/*
 * Derives the laid-out column widths from the widths asked for. Growing a column keeps a running
 * total of what is asked and then lays out afresh from those widths, so rounding does not build up
 * from one growth to the next. Scale works on the laid-out widths in place.
 */
#include "import/tables/table_grid.h"

#include <algorithm>

#include "core/numbers.h"

namespace nq {

int64_t TableGrid::Width(size_t first, size_t end) const {
  int64_t sum = 0;
  for (size_t column = first; column < end; ++column) sum += asked_[column];
  return sum;
}

std::vector<int64_t> TableGrid::Edges() const {
  std::vector<int64_t> edges{0};
  for (const int32_t width : widths_) edges.push_back(edges.back() + width);
  return edges;
}

void TableGrid::AddColumn(int64_t width) {
  if (Count() == kMaxGridColumns) return;
  asked_.push_back(Saturate<int32_t>(width));
  // Adds the stored width, not the one passed, so that the total still matches asked_ after
  // saturation.
  askedTotal_ += asked_.back();
  widths_.push_back(asked_.back());
}

void TableGrid::GrowGrid(size_t column, int64_t amount, int32_t tableWidth) {
  askedTotal_ -= asked_[column];
  asked_[column] = Saturate<int32_t>(asked_[column] + amount);
  askedTotal_ += asked_[column];
  if (tableWidth > 0 && askedTotal_ > tableWidth) {
    ScaleTo(tableWidth);
  } else {
    widths_ = asked_;
  }
}

void TableGrid::Stretch(int32_t tableWidth) {
  if (askedTotal_ > 0 && askedTotal_ < tableWidth) ScaleTo(tableWidth);
}

// Both callers make sure that askedTotal_ is above 0, so the division is defined and there is a
// last column.
void TableGrid::ScaleTo(int32_t tableWidth) {
  int64_t laidOut = 0;
  for (size_t column = 0; column < Count(); ++column) {
    widths_[column] = Saturate<int32_t>(MulDiv64(asked_[column], tableWidth, askedTotal_));
    laidOut += widths_[column];
  }
  // The last column takes the rounding error: if three equal columns of a 200 table come to 67
  // each, 201 in all, the last becomes 66.
  const int64_t roundingError = laidOut - tableWidth;
  widths_.back() = Saturate<int32_t>(std::max<int64_t>(widths_.back() - roundingError, 0));
}

void TableGrid::Scale(int64_t numerator, int64_t denominator) {
  for (int32_t& width : widths_) width = Saturate<int32_t>(width * numerator / denominator);
}

}  // namespace nq

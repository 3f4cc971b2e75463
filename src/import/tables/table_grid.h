// The columns of a table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace nq {

/// Far more than any word processor allows. It bounds what a few bytes of `w:gridSpan` can cost.
inline constexpr size_t kMaxGridColumns = 4096;

/// Widths are twips.
class TableGrid {
 public:
  size_t Count() const { return widths_.size(); }
  /// Of the columns from `first` up to, but not including, `end`.
  int64_t Width(size_t first, size_t end) const;
  /// The left edge of every column, then the right edge of the last.
  std::vector<int64_t> Edges() const;

  /// Columns beyond the limit are ignored.
  void AddColumn(int64_t width);
  /// Widens one column, then shrinks all of them in proportion when they exceed a table width other than 0.
  void GrowGrid(size_t column, int64_t amount, int32_t tableWidth);
  /// Widens all columns in proportion when they fall short of a table width other than 0.
  void Stretch(int32_t tableWidth);
  void Scale(int64_t numerator, int64_t denominator);

 private:
  void ScaleTo(int32_t tableWidth);

  std::vector<int32_t> widths_;
  int64_t total_ = 0;
};

}  // namespace nq

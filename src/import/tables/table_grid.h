// The columns of a table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace nq {

/// Far more than any word processor allows. It bounds what a few bytes of `w:gridSpan` can cost.
inline constexpr size_t kMaxGridColumns = 4096;

/// Widths are twips. Each column has the width that the grid and the cells ask for, and the width that it is
/// laid out at, which fits a table width. The cells of each row ask against the first, so that the rows of a
/// table that is narrower than its cells would be all keep the same shares of it.
class TableGrid {
 public:
  size_t Count() const { return asked_.size(); }
  /// Of the widths asked for.
  int64_t Total() const { return askedTotal_; }
  /// Of the widths asked for, of the columns from `first` up to, but not including, `end`.
  int64_t Width(size_t first, size_t end) const;
  /// The laid-out left edge of every column, then the right edge of the last.
  std::vector<int64_t> Edges() const;

  /// Columns beyond the limit are ignored.
  void AddColumn(int64_t width);
  /// Widens one column, then lays all of them out in proportion to a table width other than 0 that they
  /// exceed.
  void GrowGrid(size_t column, int64_t amount, int32_t tableWidth);
  /// Lays all columns out in proportion to a table width other than 0 that they fall short of.
  void Stretch(int32_t tableWidth);
  /// Lays every column out at the width asked for.
  void LayOutAsAsked() { widths_ = asked_; }
  /// Of the laid-out widths.
  void Scale(int64_t numerator, int64_t denominator);

 private:
  void ScaleTo(int32_t tableWidth);

  std::vector<int32_t> asked_;
  int64_t askedTotal_ = 0;
  std::vector<int32_t> widths_;  // laid out
};

}  // namespace nq

// The finished tables of a story that is being built.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/string_pool.h"
#include "hostdoc/format/table_record.h"
#include "hostdoc/story/counted_pool.h"
#include "hostdoc/story/erasure.h"

namespace nq {

/// One row, or one group of vertically merged rows. No block is cut inside it.
struct StoryTable : HostTable {
  bool nested = false;

  CharRange Text() const { return {cells.front().first, cells.back().last}; }
};

/// In text order, a nested table after the one that holds it.
class TableList {
 public:
  std::span<const StoryTable> All() const { return tables_; }
  const CountedPool<HostCellFormat>& Formats() const { return formats_; }
  const CStringPool& Texts() const { return texts_; }

  /// The value for a cell's `format`.
  uint32_t InternFormat(const HostCellFormat& format) { return formats_.Acquire(format); }
  /// The value for a cell's `name`, `formula` or `numberFormat`.
  uint32_t InternText(std::u16string_view text) { return texts_.Add(text); }
  /// The table must have a cell.
  void Add(StoryTable table) { tables_.push_back(std::move(table)); }
  /// A table that loses all its text is dropped.
  void Erase(const Erasure& erasure);
  /// Costs nothing for the tables before the characters.
  bool HasCellEndIn(CharRange characters) const;

 private:
  std::vector<StoryTable> tables_;
  CountedPool<HostCellFormat> formats_;
  CStringPool texts_;
};

}  // namespace nq

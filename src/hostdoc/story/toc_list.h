// The field records of a story: the ranges of its tables of contents.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/string_pool.h"
#include "hostdoc/format/range_records.h"
#include "hostdoc/story/text_marks.h"

namespace nq {

class TocList {
 public:
  void Add(const HostFieldRecord& record, std::u16string_view name);
  /// Only the last record can be ended. One without text and without a name is dropped.
  void End(uint32_t id, uint32_t position);
  void Erase(const Erasure& erasure) { marks_.Erase(erasure); }

  /// The records name ids of `names`.
  std::vector<HostFieldRecord> Settle(CStringPool& names) const;

 private:
  struct FieldRecord {
    HostFieldRecord record;
    std::u16string name;
    TextMarks::Id start = 0;
    TextMarks::Id end = 0;
  };

  std::vector<FieldRecord> records_;
  TextMarks marks_;
};

}  // namespace nq

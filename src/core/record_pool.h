// A list of host records in which equal records share one number.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/bytes.h"

namespace nq {

/// Records are equal when `Record::WriteKey(ByteWriter&)` gives the same bytes. Numbers start at 1.
template <class Record>
class RecordPool {
 public:
  uint32_t FindOrAdd(const Record& record) {
    if (const uint32_t number = Find(record)) return number;
    records_.push_back(record);
    numbers_.emplace(AsChars(key_), Count());
    return Count();
  }

  /// 0 when there is no equal record.
  uint32_t Find(const Record& record) const {
    key_.clear();
    ByteWriter out(key_);
    record.WriteKey(out);
    const auto found = numbers_.find(AsChars(key_));
    return found == numbers_.end() ? 0 : found->second;
  }

  const Record& Get(uint32_t number) const { return records_.at(number - 1); }
  uint32_t Count() const { return static_cast<uint32_t>(records_.size()); }
  const std::vector<Record>& Records() const { return records_; }

 private:
  struct KeyHash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  std::vector<Record> records_;
  std::unordered_map<std::string, uint32_t, KeyHash, std::equal_to<>> numbers_;
  mutable Bytes key_;  // Of the record last looked for; kept to spare an allocation per look-up.
};

}  // namespace nq

// The fonts or paragraph formats of a story, each kept once and only while something uses it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "hostdoc/story/format_hash.h"

namespace nq {

/// Indices are 1-based and never change. A record that lost its last user and comes again gets a new one, so
/// the indices give the order in which a block lists its records.
template <typename Record>
class CountedPool {
 public:
  /// Counts one more user of the record.
  uint32_t Acquire(const Record& record) {
    const auto [found, isNew] = indices_.try_emplace(record, static_cast<uint32_t>(entries_.size() + 1));
    if (isNew) entries_.push_back({record, 0});
    Retain(found->second);
    return found->second;
  }

  void Retain(uint32_t index) { ++entries_[index - 1].users; }

  void Release(uint32_t index) {
    Entry& entry = entries_[index - 1];
    if (--entry.users == 0) indices_.erase(entry.record);
  }

  const Record& Get(uint32_t index) const { return entries_[index - 1].record; }

 private:
  struct Entry {
    Record record;
    size_t users = 0;
  };

  std::vector<Entry> entries_;
  std::unordered_map<Record, uint32_t, FormatHash> indices_;
};

}  // namespace nq

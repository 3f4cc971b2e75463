// The data records of a story's fields, by field id.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "hostdoc/format/run_record.h"

namespace nq {

/// A field has at most one record of its own (group kNone) and one data record. A block gets only the records
/// of the fields that its runs carry, so one that outlives its runs does no harm.
class RecordList {
 public:
  /// The first record of a field holds.
  void Add(HostRecord record);
  void Remove(uint32_t fieldId);

  const HostRecord* FindOwnRecord(uint32_t fieldId) const;
  const HostRecord* FindDataRecord(uint32_t fieldId) const;
  /// The bookmark field of this name, in any letter case; 0 when there is none.
  uint32_t FindNamedField(std::u16string_view name) const;

 private:
  std::unordered_map<uint32_t, HostRecord> own_;
  std::unordered_map<uint32_t, HostRecord> data_;
  std::unordered_map<std::u16string, uint32_t> named_;  // by upper-case name
};

}  // namespace nq

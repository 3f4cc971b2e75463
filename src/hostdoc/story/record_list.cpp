/*
 * Keeps field records in two maps chosen by group, with an index from bookmark names to field ids
 * beside them. Add fills the index and Remove clears it, both through the same upper-case form
 * that FindNamedField searches with.
 */
#include "hostdoc/story/record_list.h"

#include <utility>

#include "core/text.h"

namespace nq {
namespace {

std::u16string UpperCaseNameOf(const HostRecord& record) {
  return ToUpperAscii(ByteReader(record.payload).FixedText(record.payload.size() / sizeof(char16_t)));
}

const HostRecord* FindRecordIn(const std::unordered_map<uint32_t, HostRecord>& records, uint32_t fieldId) {
  const auto found = records.find(fieldId);
  return found == records.end() ? nullptr : &found->second;
}

}  // namespace

void RecordList::Add(HostRecord record) {
  const uint32_t id = record.id;
  auto& records = record.group == HostFieldKind::kNone ? own_ : data_;
  const auto [added, isNew] = records.try_emplace(id, std::move(record));
  // A second bookmark of the same name leaves the name with the first.
  if (isNew && added->second.group == HostFieldKind::kBookmark)
    named_.try_emplace(UpperCaseNameOf(added->second), id);
}

void RecordList::Remove(uint32_t fieldId) {
  // The name is read from the stored record, so this must come before the record is erased.
  if (const HostRecord* record = FindDataRecord(fieldId);
      record && record->group == HostFieldKind::kBookmark) {
    const auto name = named_.find(UpperCaseNameOf(*record));
    // The name may belong to another field: if 3 took it before 7, removing 7 leaves it with 3.
    if (name != named_.end() && name->second == fieldId) named_.erase(name);
  }
  own_.erase(fieldId);
  data_.erase(fieldId);
}

const HostRecord* RecordList::FindOwnRecord(uint32_t fieldId) const { return FindRecordIn(own_, fieldId); }

const HostRecord* RecordList::FindDataRecord(uint32_t fieldId) const { return FindRecordIn(data_, fieldId); }

uint32_t RecordList::FindNamedField(std::u16string_view name) const {
  const auto found = named_.find(ToUpperAscii(name));
  return name.empty() || found == named_.end() ? 0 : found->second;
}

}  // namespace nq

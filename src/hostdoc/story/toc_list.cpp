/*
 * Holds the ends of each record as marks, which follow the text through erasures, and turns them
 * back into positions when the list is settled.
 */
#include "hostdoc/story/toc_list.h"

namespace nq {

void TocList::Add(const HostFieldRecord& record, std::u16string_view name) {
  records_.push_back({record, std::u16string(name), marks_.Add(record.start), marks_.Add(record.end)});
}

void TocList::End(uint32_t id, uint32_t position) {
  if (records_.empty() || records_.back().record.id != id) return;
  FieldRecord& last = records_.back();
  last.end = marks_.Add(position);
  // The start is read from its mark, as an erase may have moved it since Add. A record that starts
  // at 10 and ends at 10 has no text.
  if (position <= marks_.Position(last.start) && last.name.empty()) records_.pop_back();
}

std::vector<HostFieldRecord> TocList::Settle(CStringPool& names) const {
  std::vector<HostFieldRecord> settled;
  for (const FieldRecord& toc : records_) {
    HostFieldRecord& record = settled.emplace_back(toc.record);
    record.start = marks_.Position(toc.start);
    record.end = marks_.Position(toc.end);
    record.name = names.Add(toc.name);
  }
  return settled;
}

}  // namespace nq

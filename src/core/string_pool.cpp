/*
 * Gives each distinct string a number by keeping it both in a map from text to id and in a list
 * where id n sits at index n - 1. Every addition goes through AddReportNew, so map, list and byte
 * total grow together, and WriteStrings puts the list out in that same order.
 */
#include "core/string_pool.h"

#include <algorithm>
#include <numeric>

#include "core/numbers.h"

namespace nq {

CStringPool::Added CStringPool::AddReportNew(std::u16string_view text) {
  if (const uint32_t id = Find(text); id != 0 || text.empty()) return {id, false};
  const auto id = Narrow<uint32_t>(strings_.size() + 1);
  // The text may be a view of one of the pool's own strings, which the next line can move.
  const std::u16string& stored = ids_.emplace(text, id).first->first;
  strings_.push_back(stored);
  // The extra unit is the NUL that WriteStrings adds: "ab" counts 6 bytes.
  byteTotal_ += (stored.size() + 1) * sizeof(char16_t);
  return {id, true};
}

uint32_t CStringPool::AddUnique(std::u16string_view base) {
  Added added = AddReportNew(base);
  if (added.isNew) return added.id;
  // The search resumes at the last number tried for this base, so with "a" and "a1" stored it goes
  // on with "a2". An empty base is never new and yields "1" first.
  uint32_t& lastSuffix = lastSuffixes_[std::u16string(base)];
  while (!added.isNew) added = AddReportNew(MakeUniqueName(base, ++lastSuffix));
  return added.id;
}

uint32_t CStringPool::Find(std::u16string_view text) const {
  const auto found = ids_.find(text);
  return found == ids_.end() ? 0 : found->second;
}

std::u16string_view CStringPool::Get(uint32_t id) const {
  return id >= 1 && id <= Count() ? std::u16string_view(strings_[id - 1]) : std::u16string_view();
}

std::vector<uint32_t> CStringPool::GetSortRanks() const {
  std::vector<uint32_t> sortedIds(strings_.size() + 1);
  // Id 0 is sorted too; Get gives it the empty text, which comes before any stored string, so its
  // rank is 0. With "c", "a", "b" as ids 1 to 3, the sorted ids are 0, 2, 3, 1 and the ranks 0, 3,
  // 1, 2.
  std::iota(sortedIds.begin(), sortedIds.end(), 0);
  std::sort(sortedIds.begin(), sortedIds.end(), [&](uint32_t a, uint32_t b) { return Get(a) < Get(b); });
  std::vector<uint32_t> ranks(sortedIds.size());
  for (uint32_t rank = 0; rank < sortedIds.size(); ++rank) ranks[sortedIds[rank]] = rank;
  return ranks;
}

void CStringPool::WriteStrings(ByteWriter& out) const {
  for (const std::u16string& text : strings_) out.TerminatedText(text);
}

void CStringPool::ResetWithDot() {
  Clear();
  Add(u".");
}

}  // namespace nq

/*
 * Keeps relationships in reading order beside an index from id to position, and finds them by id
 * or by type.
 */
#include "package/relationships.h"

#include <algorithm>
#include <utility>

#include "package/uri.h"

namespace nq {

void Relationships::AppendRelationship(RelationshipRecord record) {
  // The id is indexed before the record is moved from. A repeated id keeps its first position,
  // though its record is stored too.
  indexById_.try_emplace(record.id, records_.size());
  records_.push_back(std::move(record));
}

const RelationshipRecord* Relationships::FindRelationshipById(std::u16string_view id) const {
  const auto found = indexById_.find(id);
  return found == indexById_.end() ? nullptr : &records_[found->second];
}

const RelationshipRecord* Relationships::FindPartRelationship(RelationshipType type) const {
  // Just the first record of each spelling counts: if the first transitional one is external, the
  // search goes on to the strict ones, not to a second transitional one.
  for (const bool strict : {false, true}) {
    const auto first = std::ranges::find_if(records_, [&](const RelationshipRecord& record) {
      return record.type == type && record.strict == strict;
    });
    if (first != records_.end() && first->mode == TargetMode::kInternal && !first->target.empty())
      return &*first;
  }
  return nullptr;
}

std::u16string Relationships::ResolvePartTarget(std::u16string_view target) const {
  if (target.empty() || target.starts_with(u'/')) return std::u16string(target);
  // With the folder "/word/", "../media/a.png" becomes "/media/a.png".
  return RemoveDotSegments(Concat(folder_, target));
}

}  // namespace nq

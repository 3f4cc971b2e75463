/*
 * Collects editable ranges while the text can still change, and turns them into records at the
 * end. Open hands out an index into permissions_, StartAt or SetCell places the range, and Close
 * ends it by id. Positions are kept as marks that Erase updates, so they are read back only in
 * Settle.
 */
#include "hostdoc/story/permission_list.h"

#include <algorithm>
#include <tuple>

namespace nq {

std::optional<PermissionList::Handle> PermissionList::Open(int32_t id, std::u16string_view editor) {
  const Handle handle = permissions_.size();
  if (!open_.try_emplace(id, handle).second) return std::nullopt;
  permissions_.emplace_back().editor = editor;
  return handle;
}

void PermissionList::StartAt(Handle handle, uint32_t position) {
  permissions_[handle].start = marks_.Add(position);
}

void PermissionList::SetCell(Handle handle, CharRange cell) {
  if (IsClosed(handle)) return;
  // Marks are set by the position before the first character: a cell of 5 to 9 gets 4 and 9.
  StartAt(handle, cell.first - 1);
  permissions_[handle].end = marks_.Add(cell.last);
}

void PermissionList::Close(int32_t id, uint32_t position) {
  const auto found = open_.find(id);
  if (found == open_.end()) return;
  URangePermData& permission = permissions_[found->second];
  // An end that SetCell has set stays. From here on a closed permission has an end, which Settle
  // relies on.
  if (!permission.end) permission.end = marks_.Add(position);
  permission.closed = true;
  open_.erase(found);
}

std::vector<HostRangeRecord> PermissionList::Settle(CStringPool& names) const {
  std::vector<HostRangeRecord> records;
  for (const URangePermData& permission : permissions_) {
    if (!permission.closed || !permission.start) continue;
    const uint32_t start = marks_.Position(*permission.start);
    const uint32_t end = marks_.Position(*permission.end);
    if (end > start)
      records.push_back({start, end, HostRangeKind::kPermission, names.Add(permission.editor)});
  }
  // Ranks are taken after the loop, when the editors of all records are in the pool.
  const std::vector<uint32_t> ranks = names.GetSortRanks();
  std::ranges::sort(records, {}, [&ranks](const HostRangeRecord& record) {
    return std::tuple(record.start, record.end, ranks[record.name]);
  });
  records.erase(std::unique(records.begin(), records.end()), records.end());
  return records;
}

}  // namespace nq

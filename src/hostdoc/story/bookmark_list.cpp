/*
 * Collects bookmarks while a story is built and settles them into host records at the end. Starts
 * and ends are kept as marks, so erasures move them along with the text, and Settle reads the
 * final positions. Settle keeps the order of the Start calls, so these must come in text order for
 * its positions to be in text order too. A bookmark can yield two records: its position, and a
 * named range if it spans characters.
 */
#include "hostdoc/story/bookmark_list.h"

#include <algorithm>
#include <limits>

#include "hostdoc/format/generated_names.h"

namespace nq {
namespace {

// The host counts the named ranges of a story in 16 bits. Those beyond stay bookmarks at their start.
constexpr size_t kMostNamedRanges = std::numeric_limits<uint16_t>::max();

// The host's named ranges nest. Of two that cross or cover the same characters, the later one is left out.
std::vector<HostRangeRecord> KeepNestedRanges(std::vector<HostRangeRecord> offered) {
  // Of ranges with the same start the longest comes first, so an outer range is met before those
  // inside it. Equal ones keep the order in which they were offered.
  std::ranges::stable_sort(offered, [](const HostRangeRecord& a, const HostRangeRecord& b) {
    return a.start != b.start ? a.start < b.start : a.end > b.end;
  });
  std::vector<HostRangeRecord> kept;
  std::vector<HostRangeRecord> enclosing;
  for (const HostRangeRecord& range : offered) {
    while (!enclosing.empty() && enclosing.back().end <= range.start) enclosing.pop_back();
    if (!enclosing.empty()) {
      // The innermost open range is enough to check, since it lies within the others. After 0-10
      // and 2-8, a range 5-15 crosses 2-8 and is dropped, while 10-20 only touches 0-10 and is
      // kept.
      const HostRangeRecord& outer = enclosing.back();
      if (range.end > outer.end || (range.start == outer.start && range.end == outer.end)) continue;
    }
    enclosing.push_back(range);
    kept.push_back(range);
    if (kept.size() == kMostNamedRanges) break;
  }
  return kept;
}

}  // namespace

void BookmarkList::Start(const BookmarkStart& start, uint32_t position) {
  // If an id comes twice, the first bookmark keeps it and receives the end; the second is still
  // stored, but without one.
  indexById_.try_emplace(start.id, bookmarks_.size());
  bookmarks_.push_back({.name = std::u16string(start.name),
                        .start = marks_.Add(position),
                        .end = std::nullopt,
                        .positionOnly = start.positionOnly,
                        .waitsForRename = start.waitsForRename});
}

void BookmarkList::End(int32_t id, uint32_t position) {
  const auto found = indexById_.find(id);
  if (found == indexById_.end()) return;
  BookmarkRange& bookmark = bookmarks_[found->second];
  if (!bookmark.end) bookmark.end = marks_.Add(position);
}

void BookmarkList::Rename(std::u16string_view oldName, std::u16string_view newName) {
  newNames_.try_emplace(std::u16string(oldName), newName);
}

SettledBookmarks BookmarkList::Settle(CStringPool& names) const {
  SettledBookmarks settled;
  std::vector<HostRangeRecord> ranges;
  for (const BookmarkRange& bookmark : bookmarks_) {
    const uint32_t name = IsErased(bookmark) ? 0 : names.Add(HostName(bookmark));
    // Id 0 marks a bookmark to drop, whether it was erased or has no name for the host.
    if (name == 0) continue;
    const uint32_t start = marks_.Position(bookmark.start);
    // Without an end the bookmark ends where it starts, so it gives a position but no named range.
    const uint32_t end = marks_.Position(bookmark.end.value_or(bookmark.start));
    HostBookmarkRecord& record = settled.positions.emplace_back();
    record.position = start;
    record.name = name;
    record.flags.Set(HostBookmarkFlag::kTocTarget, bookmark.waitsForRename);
    if (end > start && !bookmark.positionOnly) ranges.push_back({.start = start, .end = end, .name = name});
  }
  settled.namedRanges = KeepNestedRanges(std::move(ranges));
  return settled;
}

bool BookmarkList::IsErased(const BookmarkRange& bookmark) const {
  return marks_.IsSwallowed(bookmark.start) || (bookmark.end && marks_.IsSwallowed(*bookmark.end));
}

// Empty when the bookmark is to be dropped.
std::u16string_view BookmarkList::HostName(const BookmarkRange& bookmark) const {
  if (!bookmark.waitsForRename) {
    return std::u16string_view(bookmark.name).substr(GeneratedBookmarkPrefixLength(bookmark.name));
  }
  const auto renamed = newNames_.find(bookmark.name);
  return renamed == newNames_.end() ? std::u16string_view() : renamed->second;
}

}  // namespace nq

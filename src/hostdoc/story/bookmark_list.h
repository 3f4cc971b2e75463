// The bookmarks of a story that is being built, and the named ranges that they become.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/string_pool.h"
#include "hostdoc/format/range_records.h"
#include "hostdoc/story/text_marks.h"

namespace nq {

struct BookmarkStart {
  int32_t id = 0;
  std::u16string_view name;     // as the package has it; a generated prefix is cut off later
  bool positionOnly = false;    // never becomes a named range
  bool waitsForRename = false;  // a table-of-contents target: dropped unless an entry links to it
};

struct SettledBookmarks {
  std::vector<HostBookmarkRecord> positions;  // in text order
  std::vector<HostRangeRecord> namedRanges;   // they nest, and an outer one comes first
};

class BookmarkList {
 public:
  bool Contains(int32_t id) const { return indexById_.contains(id); }

  void Start(const BookmarkStart& start, uint32_t position);
  void End(int32_t id, uint32_t position);
  /// The bookmark may come before or after this call. The first new name holds.
  void Rename(std::u16string_view oldName, std::u16string_view newName);
  /// A bookmark is lost when one range takes the characters on both sides of its start or its end.
  void Erase(const Erasure& erasure) { marks_.Erase(erasure); }

  /// The records name ids of `names`.
  SettledBookmarks Settle(CStringPool& names) const;

 private:
  struct BookmarkRange {
    std::u16string name;
    TextMarks::Id start = 0;
    std::optional<TextMarks::Id> end;
    bool positionOnly = false;
    bool waitsForRename = false;
  };

  bool IsErased(const BookmarkRange& bookmark) const;
  std::u16string_view HostName(const BookmarkRange& bookmark) const;

  std::vector<BookmarkRange> bookmarks_;
  std::unordered_map<int32_t, size_t> indexById_;
  std::unordered_map<std::u16string, std::u16string> newNames_;
  TextMarks marks_;
};

}  // namespace nq

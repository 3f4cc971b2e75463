// The ranges of a story that stay editable in a protected document.
#pragma once

#include <cstddef>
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

class PermissionList {
 public:
  using Handle = size_t;

  /// An empty editor stands for everyone. Nothing when a permission with this id is open already.
  std::optional<Handle> Open(int32_t id, std::u16string_view editor);
  /// Makes it a permission over the text from here to its close.
  void StartAt(Handle handle, uint32_t position);
  /// Makes it a permission over one table cell, unless it is closed already.
  void SetCell(Handle handle, CharRange cell);
  bool IsClosed(Handle handle) const { return permissions_[handle].closed; }
  void Close(int32_t id, uint32_t position);
  void Erase(const Erasure& erasure) { marks_.Erase(erasure); }

  /// The closed permissions that cover text, each once, by start, end and editor. They name ids of `names`.
  std::vector<HostRangeRecord> Settle(CStringPool& names) const;

 private:
  struct URangePermData {
    std::u16string editor;
    std::optional<TextMarks::Id> start;
    std::optional<TextMarks::Id> end;
    bool closed = false;
  };

  std::vector<URangePermData> permissions_;
  std::unordered_map<int32_t, Handle> open_;
  TextMarks marks_;
};

}  // namespace nq

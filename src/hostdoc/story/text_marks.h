// Positions in a story that stay with their text when characters are erased.
#pragma once

#include <cstdint>
#include <vector>

#include "hostdoc/story/erasure.h"

namespace nq {

/// The ends of bookmarks, permissions and tables of contents. Those ranges nest and cross freely, but their
/// ends are set as the text grows, so an erase only has to visit the marks that were set last.
class TextMarks {
 public:
  using Id = uint32_t;

  Id Add(uint32_t position);
  uint32_t Position(Id id) const { return marks_[id].position; }
  /// Whether an erase took the characters on both sides of the mark.
  bool IsSwallowed(Id id) const { return marks_[id].swallowed; }
  void Erase(const Erasure& erasure);

 private:
  struct Mark {
    uint32_t position = 0;
    uint32_t reach = 0;  // the largest position of this mark and all before it
    bool swallowed = false;
  };

  std::vector<Mark> marks_;
};

}  // namespace nq

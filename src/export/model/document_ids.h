// The ids and bookmark names that must be unique in the whole package.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/string_pool.h"
#include "hostdoc/format/generated_names.h"

namespace nq::exp {

class DocumentIds {
 public:
  /// For a bookmark, an editable range, a content control or a revision mark.
  uint32_t Next() { return ++lastId_; }

  /// The name itself, unless it is empty, taken, or one that Word keeps for itself.
  std::u16string UniqueBookmarkName(std::u16string_view name) {
    const BookmarkNameRules rules{.unique = true, .checkReserved = true};
    return std::u16string(names_.Get(MakeBookmarkName(name, names_, generatedNames_, rules)));
  }

 private:
  uint32_t lastId_ = 0;
  CStringPool names_;
  uint32_t generatedNames_ = 0;
};

}  // namespace nq::exp

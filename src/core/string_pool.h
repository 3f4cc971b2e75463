// Interned names with the small numbers that host records carry.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/bytes.h"
#include "core/text.h"

namespace nq {

/// Ids start at 1 and never change. 0 stands for the empty text, which is never stored.
class CStringPool {
 public:
  struct Added {
    uint32_t id;
    bool isNew;
  };

  uint32_t Add(std::u16string_view text) { return AddReportNew(text).id; }
  Added AddReportNew(std::u16string_view text);
  /// Adds the first of `base`, `base`1, `base`2 and so on that is not there yet.
  uint32_t AddUnique(std::u16string_view base);

  uint32_t Find(std::u16string_view text) const;
  /// Empty for 0 and for an id that was never given out. Valid until the next addition.
  std::u16string_view Get(uint32_t id) const;
  uint32_t Count() const { return static_cast<uint32_t>(strings_.size()); }
  bool Empty() const { return strings_.empty(); }
  /// In the order of their ids.
  const std::vector<std::u16string>& Strings() const { return strings_; }

  /// For each id, the 1-based place of its string in ordinal order; entry 0 is 0.
  std::vector<uint32_t> GetSortRanks() const;

  /// The number of bytes that WriteStrings writes.
  uint64_t ByteTotal() const { return byteTotal_; }
  /// Every string in id order, each with its NUL.
  void WriteStrings(ByteWriter& out) const;

  void Clear() { *this = {}; }
  /// Leaves only ".", with id 1.
  void ResetWithDot();

 private:
  std::vector<std::u16string> strings_;
  TextMap<uint32_t> ids_;
  TextMap<uint32_t> lastSuffixes_;  // Where AddUnique stopped for each base.
  uint64_t byteTotal_ = 0;
};

}  // namespace nq

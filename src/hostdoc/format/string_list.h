// The numbered strings of a block or of the document data, to which the records refer by id.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bytes.h"
#include "core/text.h"

namespace nq {

/// Ids are 1-based and 0 means none. Unlike a string pool, a list that the host wrote may hold a text twice.
class HostStringList {
 public:
  /// As many as a block or the document data can count.
  static constexpr size_t kMostStrings = std::numeric_limits<uint16_t>::max();

  /// The id of the text, which is added when it is new; 0 for an empty one. The text ends at its first NUL.
  uint32_t Add(std::u16string_view text);
  /// The same, but nothing for a new text when the list already holds as many as can be counted.
  std::optional<uint32_t> AddIfCountable(std::u16string_view text);
  /// Empty for 0 and for an id beyond the list.
  std::u16string_view Get(uint32_t id) const;
  size_t Count() const { return strings_.size(); }

  /// Reads `count` texts, each up to its NUL.
  static HostStringList Read(ByteReader& in, size_t count);
  void Write(ByteWriter& out) const;

  bool operator==(const HostStringList& other) const { return strings_ == other.strings_; }

 private:
  std::vector<std::u16string> strings_;
  TextMap<uint32_t> ids_;  // of the texts that Add appended
};

}  // namespace nq

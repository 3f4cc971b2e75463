// Which characters of the main story belong to which section.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "hostdoc/format/range_records.h"
#include "hostdoc/story/erasure.h"

namespace nq {

/// The last character of the open section is 0.
class SectionList {
 public:
  std::span<const SectionRange> All() const { return sections_; }

  void Begin(uint32_t number, uint32_t position);
  void End(uint32_t position);
  /// Fails with 9 for a range that crosses from one section into the next.
  void Erase(const Erasure& erasure);

 private:
  std::vector<SectionRange> sections_;
};

}  // namespace nq

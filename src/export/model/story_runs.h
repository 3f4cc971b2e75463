// The runs of a block, split so that neither format, field nor tracked change varies within one.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "hostdoc/format/text_block.h"

namespace nq::exp {

struct RevisionMark {
  std::u16string_view author;  // empty when unknown
  uint64_t time = 0;           // a FILETIME
};

/// Text has both marks when one author deleted what another had inserted.
struct Revision {
  std::optional<RevisionMark> insertion;
  std::optional<RevisionMark> deletion;
};

struct ExportRun {
  const BlockRun* record = nullptr;  // for its format and field; the run may be just a piece of it
  uint32_t first = 0;
  uint32_t length = 0;
  Revision revision;

  uint32_t End() const { return first + length; }
};

std::vector<ExportRun> BuildStoryRuns(const HostTextBlock& block);

/// Finds the tracked changes that take in a whole table row. Rows must be asked for in text order.
class RowRevisionFinder {
 public:
  explicit RowRevisionFinder(const HostTextBlock& block);

  /// Changes that begin before `cellFirst`, the start of the cell around a nested table, belong to outer
  /// rows.
  Revision FindRowRevision(uint32_t first, uint32_t last, uint32_t cellFirst);

 private:
  const HostTextBlock& block_;
  std::vector<const HostRevisionRecord*> ranges_;
  size_t next_ = 0;
  std::vector<const HostRevisionRecord*> open_;
};

}  // namespace nq::exp

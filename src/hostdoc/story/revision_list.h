// The tracked insertions and deletions of a story that is being built.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "hostdoc/format/range_records.h"
#include "hostdoc/story/erasure.h"

namespace nq {

/// Where in a nest of tables a revision lies. Revisions of different places never become one.
struct RevisionPlace {
  uint32_t level = 0;     // 1 for the outermost table; 0 outside tables
  uint32_t cell = 0;      // the cell that holds the text, or that holds the row's table
  uint32_t rowCells = 0;  // of an inserted or deleted row; 0 for text

  bool operator==(const RevisionPlace&) const = default;
};

/// Kept in the order of their starts. The records' authors are ids of the importer's author pool.
class RevisionList {
 public:
  bool IsEmpty() const { return ranges_.empty(); }

  /// For the text that was appended last.
  void AddRevisionRange(const HostRevisionRecord& record);
  /// Joins the revisions of one author and moment within each cell of a row that has just ended.
  void MergeRevisionRanges(std::span<const CharRange> cells, uint32_t level);
  /// For a whole row. It replaces the revisions inside it that say the same.
  void InsertRevisionRange(const HostRevisionRecord& record, RevisionPlace place);
  void Erase(const Erasure& erasure);

  /// One record for each revision by one author at one moment.
  std::vector<HostRevisionRecord> Settle();

 private:
  struct RevisionRange : HostRevisionRecord {
    RevisionPlace place;
    uint32_t reach = 0;  // the largest end of this range and all before it
  };

  size_t FirstReaching(uint32_t character) const;
  void MergeText(size_t& index, CharRange within, RevisionPlace place);
  bool IsPairAt(size_t index) const;
  void JoinRevisionGroups();
  void BumpRevisionStamps();
  void Compact(size_t from);

  std::vector<RevisionRange> ranges_;
};

}  // namespace nq

// Everything that a story holds while it is built, and once its ranges are settled.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/paged_vector.h"
#include "core/string_pool.h"
#include "hostdoc/block/tblock.h"
#include "hostdoc/story/bookmark_list.h"
#include "hostdoc/story/paragraph_list.h"
#include "hostdoc/story/run_list.h"
#include "hostdoc/story/section_list.h"
#include "hostdoc/story/table_list.h"

namespace nq {

/// The document-wide pools to which a story's records refer by id.
struct StoryNames {
  const CStringPool& numbering;  // the texts and bullet fonts of HostParaNumbering
  const CStringPool& authors;    // of revisions
};

/// The main story of a long document holds hundreds of megabytes of text.
using StoryText = PagedVector<char16_t>;

struct StoryContent {
  StoryText text;
  RunList runs;
  ParagraphList paragraphs;
  std::unordered_map<uint32_t, HostRecord> records;  // by field id
  SectionList sections;
  TableList tables;
  std::vector<InlineObject> objects;
  std::vector<AnchoredShape> shapes;

  std::u16string_view Text() const { return {text.Data(), text.Size()}; }
  const HostRecord* FindRecord(uint32_t fieldId) const {
    const auto found = records.find(fieldId);
    return found == records.end() ? nullptr : &found->second;
  }

  /// Once a block has taken the characters up to `last`, and nothing reads them again, a long story gives
  /// back the memory of its text and runs that lie wholly before them.
  void ReleaseUpTo(uint32_t last) {
    text.ReleaseFront(last);
    runs.ReleaseUpTo(last);
  }
};

/// Each list is in the order of its starts.
struct SettledRanges {
  CStringPool names;  // of all but the revisions
  SettledBookmarks bookmarks;
  std::vector<HostRangeRecord> permissions;
  std::vector<HostRevisionRecord> revisions;
  std::vector<HostFieldRecord> fieldRecords;
};

}  // namespace nq

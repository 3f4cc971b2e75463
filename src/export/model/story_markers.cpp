/*
 * Gathers bookmarks, editable ranges and table of contents marks of one story into a single list
 * of ranges, which is put into writing order at the end. The collector turns positions within a
 * block into positions in the story and draws ids from the caller's DocumentIds. Bookmark ranges
 * must be collected before bookmark points, since a point is dropped when a range of its name
 * starts at the same place.
 */
#include "export/model/story_markers.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace nq::exp {
namespace {

class MarkerCollector {
 public:
  MarkerCollector(const HostBlockChain& story, DocumentIds& ids) : story_(story), ids_(ids) {}

  std::vector<MarkedRange>& Ranges() { return ranges_; }

  // These positions already count from the start of the story, so no block offset is added.
  void AddDocumentBookmarkMarkers(const CDocData& docData) {
    for (const HostRangeRecord& record : docData.ranges) {
      AddRange(MarkerKind::kBookmarkStart, record.start, record.end, docData.strings.Get(record.name));
    }
  }

  /// A range that crosses blocks has a record in each of them.
  void AddBlockRanges(MarkerKind kind, std::vector<HostRangeRecord> HostTextBlock::*records) {
    using RangesByIdentity = std::map<std::pair<std::u16string, uint16_t>, size_t, std::less<>>;
    // Maps a name and tag to an index in `ranges_`, which stays valid when the vector grows. It is
    // emptied for each block, so a range goes on only from the block directly before.
    RangesByIdentity reachingEnd;
    for (const HostBlockView& block : story_) {
      RangesByIdentity continuable = std::exchange(reachingEnd, {});
      for (const HostRangeRecord& record : block.*records) {
        std::pair identity{std::u16string(block.strings.Get(record.name)), record.tag};
        size_t index = ranges_.size();
        if (const auto earlier = continuable.find(identity);
            record.start == 0 && earlier != continuable.end()) {
          // Taken out of the map, so that no second record can continue the same range.
          index = continuable.extract(earlier).mapped();
        } else {
          AddRange(kind, block.storyOffset + record.start, 0, identity.first);
        }
        // With a block at offset 0 and length 100 and the next at offset 100, records 40..100 and
        // 0..25 become one range 40..125.
        ranges_[index].end = block.storyOffset + record.end;
        if (record.end >= block.Length()) reachingEnd[std::move(identity)] = index;
      }
    }
  }

  /// Every bookmark has a point, also one that is a range as well; that one is written as the range only.
  void CollectBookmarkMarkers(TocTargets* tocTargets) {
    // Without fields in the story, marked targets of a table of contents are left out altogether.
    const bool hasFields = std::any_of(
        story_.begin(), story_.end(), [](const HostBlockView& block) { return !block.fieldRecords.empty(); });
    for (const HostBlockView& block : story_) {
      for (const HostBookmarkRecord& record : block.bookmarks) {
        if (record.name == 0) continue;
        const std::u16string_view name = block.strings.Get(record.name);
        const uint32_t position = block.storyOffset + record.position;
        if (tocTargets && record.flags.Has(HostBookmarkFlag::kTocTarget)) {
          if (hasFields) AddTocBookmarkMarker(name, position, *tocTargets);
        } else if (bookmarkStarts_.emplace(position, name).second) {
          ranges_.push_back(
              {MarkerKind::kBookmark, position, position, ids_.Next(), ids_.UniqueBookmarkName(name)});
        }
      }
    }
  }

 private:
  void AddRange(MarkerKind kind, uint32_t start, uint32_t end, std::u16string_view name) {
    const bool isBookmark = kind == MarkerKind::kBookmarkStart;
    // Holds the host's name, not the unique one, because CollectBookmarkMarkers looks it up by the
    // host's name.
    if (isBookmark) bookmarkStarts_.emplace(start, name);
    ranges_.push_back(
        {kind, start, end, ids_.Next(), isBookmark ? ids_.UniqueBookmarkName(name) : std::u16string(name)});
  }

  void AddTocBookmarkMarker(std::u16string_view name, uint32_t position, TocTargets& tocTargets) {
    // A refused name takes no id.
    if (!tocTargets.Add(name)) return;
    ranges_.push_back({MarkerKind::kTocBookmark, position, position, ids_.Next(), tocTargets.AnchorOf(name)});
  }

  const HostBlockChain& story_;
  DocumentIds& ids_;
  std::vector<MarkedRange> ranges_;
  std::set<std::pair<uint32_t, std::u16string>> bookmarkStarts_;
};

}  // namespace

StoryMarkers PrepareStoryMarkers(const HostBlockChain& story, const CDocData* docData,
                                 const TocStyleLookup& tocStyleOf, DocumentIds& ids) {
  StoryMarkers prepared;
  MarkerCollector collector(story, ids);
  // The document's own list replaces the named ranges of the blocks; using both could write a
  // bookmark twice.
  if (docData && !docData->ranges.empty()) {
    collector.AddDocumentBookmarkMarkers(*docData);
  } else {
    collector.AddBlockRanges(MarkerKind::kBookmarkStart, &HostTextBlock::namedRanges);
  }
  collector.AddBlockRanges(MarkerKind::kPermStart, &HostTextBlock::permissions);
  collector.CollectBookmarkMarkers(tocStyleOf ? &prepared.tocTargets : nullptr);
  // Needs the targets that the call before has gathered, and adds its ranges to the same list
  // before it is ordered.
  if (tocStyleOf) PrepareTocFields(story, prepared.tocTargets, tocStyleOf, ids, collector.Ranges());
  prepared.markers = OrderRangeMarkers(std::move(collector.Ranges()));
  return prepared;
}

}  // namespace nq::exp

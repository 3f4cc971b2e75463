/*
 * Finds the tables of contents in a story and turns each into marked ranges. Field records are
 * gathered block by block, and those that run on across block ends are joined into one table. Each
 * table gives a range for the content control and one for the TOC field, and, depending on its
 * flags, one for the page number of each linked entry. Block positions become story positions by
 * adding the block's offset.
 */
#include "export/model/toc_fields.h"

#include <algorithm>
#include <span>

#include "core/numbers.h"
#include "core/text.h"
#include "hostdoc/fields/field_payloads.h"

namespace nq::exp {
namespace {

/// What one block holds of a table of contents.
struct TocPiece {
  HostBlockChain::Block block;
  const HostFieldRecord* record;

  uint32_t StoryStart() const { return block->storyOffset + record->start; }
  uint32_t StoryEnd() const { return block->storyOffset + record->end; }
  // A record goes on in the next block when it reaches the end of its own and the next starts at 0
  // with the same id. In a block of length 200, a record from 40 to 200 can go on, but one from 40
  // to 199 cannot.
  bool IsContinuedBy(const TocPiece& next) const {
    return next.block->index == block->index + 1 && next.record->start == 0 &&
           record->end >= block->Length() && next.record->id == record->id;
  }
};

struct TocLink {
  uint32_t last = 0;
  std::u16string anchor;
};

// Levels count from 1 and must be in order. A name of 0 passes too; AddToc then looks for no
// title.
bool IsToc(const TocPiece& piece) {
  const HostFieldRecord& record = *piece.record;
  return record.firstLevel != 0 && record.firstLevel <= record.lastLevel &&
         record.name <= piece.block->strings.Count();
}

std::u16string BuildTocSwitches(const HostFieldRecord& record) {
  constexpr uint8_t kDeepestLevel = 9;
  // The last level is limited first and the first level then to it, so the range is never
  // reversed: 1 to 12 gives 1-9, and 10 to 12 gives 9-9.
  const uint8_t lastLevel = std::min(record.lastLevel, kDeepestLevel);
  const uint8_t firstLevel = std::min(record.firstLevel, lastLevel);
  std::u16string switches =
      Concat(u"\\o \"", FormatDecimal(firstLevel), u"-", FormatDecimal(lastLevel), u"\"");
  if (record.flags.Has(HostTocFlag::kHyperlinks)) switches += u" \\h";
  if (record.flags.Has(HostTocFlag::kPageNumbers)) {
    switches += record.flags.Has(HostTocFlag::kPageNumbersAtTab) ? u" \\z" : u" \\p \" \" \\z";
  } else {
    switches += u" \\n";
  }
  return switches + u" \\u";
}

/// The links within the piece that lead to a target of the host's form, in text order.
std::vector<TocLink> FindTocLinks(const TocPiece& piece, const TocTargets& targets) {
  const std::vector<BlockRun>& runs = piece.block->runs;
  std::vector<TocLink> links;
  auto run = std::partition_point(runs.begin(), runs.end(), [&](const BlockRun& other) {
    return other.End() <= piece.record->start + 1;
  });
  while (run != runs.end() && run->first <= piece.record->end) {
    const HostRunField& field = run->field;
    const bool isLink = field.id != 0 && field.kind == HostFieldKind::kInternalLink;
    // A link can be spread over several runs. Those that follow with the same field id are taken
    // together, so it is listed once, with the end of its last run.
    ++run;
    if (!isLink) continue;
    while (run != runs.end() && run->field.id == field.id) ++run;
    const HostRecord* data = piece.block->FindBlockRecord(field.id, field.kind);
    const std::optional<std::u16string> target = data ? ReadFieldText(data->payload) : std::nullopt;
    if (target && HostTocBookmarkNumber(*target)) {
      links.push_back({run[-1].End() - 1, targets.AnchorOf(*target)});
    }
  }
  return links;
}

/// None when the table of contents begins in the middle of a paragraph.
std::span<const BlockParagraph> FindTocEntries(const TocPiece& piece) {
  const HostBlockView& block = *piece.block;
  // Character positions count from 1, while a record's start is the offset before its first
  // character; hence the + 1 here and the - 1 where ranges are made.
  const BlockParagraph* first = block.ParagraphAt(piece.record->start + 1);
  if (!first || first->first != piece.record->start + 1) return {};
  const BlockParagraph* last = block.ParagraphAt(piece.record->end);
  if (!last) last = &block.paragraphs.back();
  if (!block.isLast && last->first > block.Length()) return {first, last};
  // In an empty record, with start and end both 10, the end can lie in the paragraph before the
  // first. The larger of the two still gives one entry.
  return {first, std::max(first, last) + 1};
}

class TocAnalyser {
 public:
  TocAnalyser(const TocTargets& targets, const TocStyleLookup& tocStyleOf, std::vector<MarkedRange>& ranges)
      : targets_(targets), tocStyleOf_(tocStyleOf), ranges_(ranges) {}

  void AddToc(std::span<const TocPiece> pieces, uint32_t controlId) {
    const HostFieldRecord& record = *pieces.front().record;
    const uint32_t start = pieces.front().StoryStart();
    const uint32_t end = pieces.back().StoryEnd();
    ranges_.push_back({MarkerKind::kTocControlStart, start, end, controlId, {}});
    ranges_.push_back({MarkerKind::kTocBegin, record.name != 0 ? FindStartAfterTitle(pieces) : start, end, 0,
                       u"TOC " + BuildTocSwitches(record)});
    if (!record.flags.Has({HostTocFlag::kHyperlinks, HostTocFlag::kPageNumbers})) return;
    for (const TocPiece& piece : pieces) AddPageRefMarkers(piece);
  }

 private:
  /// The title belongs to the content control, but not to the field, which Word rebuilds.
  uint32_t FindStartAfterTitle(std::span<const TocPiece> pieces) const {
    for (const TocPiece& piece : pieces) {
      for (const BlockParagraph& entry : FindTocEntries(piece)) {
        // A style without a meaning in a table of contents also ends the title. If all entries are
        // titles, or there are none, the field starts where the control does.
        if (tocStyleOf_(entry.style) != HostTocStyle::kTitle) {
          return piece.block->storyOffset + entry.first - 1;
        }
      }
    }
    return pieces.front().StoryStart();
  }

  // Walks links and entries side by side, which works because both are in text order. A link that
  // ends before the entry is passed over; one that ends at or beyond the entry's last character
  // does not count for it.
  void AddPageRefMarkers(const TocPiece& piece) {
    const HostBlockView& block = *piece.block;
    const std::vector<TocLink> links = FindTocLinks(piece, targets_);
    auto link = links.begin();
    for (const BlockParagraph& entry : FindTocEntries(piece)) {
      while (link != links.end() && link->last < entry.first) ++link;
      if (link == links.end()) return;
      const HostTocStyle style = tocStyleOf_(entry.style).value_or(HostTocStyle::kNormal);
      if (style == HostTocStyle::kNormal || style == HostTocStyle::kTitle || link->last >= entry.last) {
        continue;
      }

      // Steps back over the digits before the entry's last character. With last at 15 and digits
      // at 13 and 14, number stops at 13, and the range is 12 to 14 from the block's offset.
      // Without digits the range is empty.
      uint32_t number = entry.last;
      while (number > entry.first && IsAsciiDigit(block.CharAt(number - 1))) --number;
      ranges_.push_back({MarkerKind::kPageRefBegin, block.storyOffset + number - 1,
                         block.storyOffset + entry.last - 1, 0, Concat(u"PAGEREF ", link->anchor, u" \\h")});
    }
  }

  const TocTargets& targets_;
  const TocStyleLookup& tocStyleOf_;
  std::vector<MarkedRange>& ranges_;
};

}  // namespace

bool TocTargets::Add(std::u16string_view hostName) {
  return HostTocBookmarkNumber(hostName) && hostNames_.emplace(hostName).second;
}

// All bookmarks must be added before the fields are prepared, since a name not yet known comes
// back unconverted.
std::u16string TocTargets::AnchorOf(std::u16string_view hostName) const {
  return hostNames_.contains(hostName) ? ConvertTocBookmarkName(hostName) : std::u16string(hostName);
}

void PrepareTocFields(const HostBlockChain& story, const TocTargets& targets,
                      const TocStyleLookup& tocStyleOf, DocumentIds& ids, std::vector<MarkedRange>& ranges) {
  std::vector<TocPiece> pieces;
  for (size_t index = 0; index < story.Count(); ++index) {
    const HostBlockChain::Block block = story.At(index);
    for (const HostFieldRecord& record : block->fieldRecords) pieces.push_back({block, &record});
  }

  TocAnalyser analyser(targets, tocStyleOf, ranges);
  uint32_t takenUpTo = 0;
  for (size_t first = 0, end = 0; first < pieces.size(); first = end) {
    // Joins as many pieces as follow on from each other; end is then the first piece of the next
    // group. Only the first piece is tested by IsToc.
    for (end = first + 1; end < pieces.size() && pieces[end - 1].IsContinuedBy(pieces[end]);) ++end;
    // One table of contents cannot lie within another.
    if (!IsToc(pieces[first]) || pieces[first].StoryStart() < takenUpTo) continue;
    // An id is used up only for a table that is really written.
    analyser.AddToc(std::span(pieces).subspan(first, end - first), ids.Next());
    takenUpTo = std::max(takenUpTo, pieces[end - 1].StoryEnd());
  }
}

}  // namespace nq::exp

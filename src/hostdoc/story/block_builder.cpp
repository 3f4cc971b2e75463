#include "hostdoc/story/block_builder.h"

#include <algorithm>
#include <utility>

#include "core/error.h"
#include "hostdoc/format/doc_data.h"
#include "hostdoc/story/block_cuts.h"
#include "hostdoc/story/block_writer.h"

namespace nq {
namespace {

template <typename Anchored, typename Stays>
void EraseAnchored(std::vector<Anchored>& items, const Erasure& erasure, Stays stays) {
  const auto first = std::ranges::lower_bound(items, erasure.FirstCharacter(), {}, &Anchored::position);
  const auto firstIndex = static_cast<size_t>(first - items.begin());
  const auto goes = [&](const Anchored& item) { return erasure.Erases(item.position) && !stays(item); };
  items.erase(std::remove_if(first, items.end(), goes), items.end());
  for (Anchored& item : std::span(items).subspan(firstIndex)) {
    item.position = erasure.MovePosition(item.position - 1) + 1;
  }
}

// Positions in the document data run through all blocks, so they count the marks that the cuts add.
void CountAddedMarks(std::span<const BlockCut> cuts, std::vector<HostRangeRecord>& ranges) {
  std::vector<uint32_t> marks;
  for (const BlockCut& cut : cuts) {
    if (cut.ending == BlockEnding::kAddedMark) marks.push_back(cut.last);
  }
  for (HostRangeRecord& range : ranges) {
    range.start += static_cast<uint32_t>(std::ranges::upper_bound(marks, range.start) - marks.begin());
    range.end += static_cast<uint32_t>(std::ranges::lower_bound(marks, range.end) - marks.begin());
  }
}

}  // namespace

std::span<char16_t> CBlockBuilder::Characters(CharRange range) {
  return std::span(story_.text).subspan(range.first - 1, range.Length());
}

void CBlockBuilder::EraseBlockRange(CharRange range) {
  const CharRange inText{std::max(range.first, 1u), std::min(range.last, Length())};
  Erase(Erasure({&inText, 1}), true);
}

void CBlockBuilder::EraseBlockRanges(std::span<const CharRange> ranges) { Erase(Erasure(ranges), false); }

void CBlockBuilder::Erase(const Erasure& erasure, bool keepsLeadingShapes) {
  if (erasure.IsEmpty()) return;
  story_.text.Resize(erasure.ApplyTo(story_.text));
  story_.paragraphs.Erase(erasure);
  story_.runs.Erase(erasure);
  story_.sections.Erase(erasure);
  story_.tables.Erase(erasure);
  EraseAnchored(story_.objects, erasure, [](const InlineObject&) { return false; });
  EraseAnchored(story_.shapes, erasure, [&](const AnchoredShape& shape) {
    return keepsLeadingShapes && shape.keptAtEraseStart && shape.position == erasure.FirstCharacter();
  });
  bookmarks_.Erase(erasure);
  permissions_.Erase(erasure);
  revisions_.Erase(erasure);
  tocs_.Erase(erasure);
  for (EraseListener* listener : eraseListeners_) listener->OnErase(erasure);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved in; the check misses that in try_emplace.
void CBlockBuilder::AddHostRecord(HostRecord record, bool isFormula) {
  if (isFormula && record.group == HostFieldKind::kStored) formulaField_ = record.id;
  const uint32_t fieldId = record.id;
  story_.records.try_emplace(fieldId, std::move(record));
}

void CBlockBuilder::RemoveHostRecord(uint32_t fieldId) {
  story_.records.erase(fieldId);
  if (formulaField_ == fieldId) formulaField_ = 0;
}

uint32_t CBlockBuilder::TakeFormulaField() { return std::exchange(formulaField_, 0); }

bool CBlockBuilder::RemoveRunAttribute(uint32_t fieldId) {
  RemoveHostRecord(fieldId);
  return story_.runs.DetachField(fieldId);
}

void CBlockBuilder::OpenRangePermission(int32_t id, std::u16string_view editor,
                                        std::optional<uint32_t> column) {
  const std::optional<PermissionList::Handle> permission = permissions_.Open(id, editor);
  if (!permission) return;
  if (!column) {
    permissions_.StartAt(*permission, Length());
  } else if (columnListener_) {
    columnListener_->OnColumnPermission(*permission, *column);
  }
}

TBlockList CBlockBuilder::FlushParagraphBlocks(const StoryNames& names, CDocData* docData) {
  SettledRanges ranges = SettleRangeLists();
  const std::vector<BlockCut> cuts = ChooseCuts(story_, ranges.bookmarks.positions);
  std::vector<HostRangeRecord> namedRanges = std::exchange(ranges.bookmarks.namedRanges, {});
  CountAddedMarks(cuts, namedRanges);
  if (docData) docData->SetRanges(namedRanges, ranges.names);

  BlockWriter writer(story_, ranges, names);
  TBlockList blocks;
  for (const BlockCut& cut : cuts) {
    blocks.push_back(writer.WriteBlockToHost(cut));
    story_.ReleaseUpTo(cut.last);
  }
  return blocks;
}

std::shared_ptr<TBlock> CBlockBuilder::WriteTruncatedBlock(const StoryNames& names) {
  const SettledRanges ranges = SettleRangeLists();
  const BlockCut cut = ChooseTruncation(story_);
  BlockWriter writer(story_, ranges, names);
  return cut.last == 0 ? writer.WriteEmptyBlock() : writer.WriteBlockToHost(cut);
}

SettledRanges CBlockBuilder::SettleRangeLists() {
  if (story_.runs.IsEmpty() || story_.text.empty() || story_.paragraphs.End() != Length()) {
    ThrowError(ErrorCode::kFailure);
  }
  story_.runs.DropEmptyRuns();
  SettledRanges ranges;
  ranges.bookmarks = bookmarks_.Settle(ranges.names);
  ranges.permissions = permissions_.Settle(ranges.names);
  ranges.revisions = revisions_.Settle();
  ranges.fieldRecords = tocs_.Settle(ranges.names);
  return ranges;
}

}  // namespace nq

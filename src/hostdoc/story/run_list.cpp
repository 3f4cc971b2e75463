/*
 * Keeps the formatting runs of a growing text, and counts for each run one use of its font and one
 * of its field id, 0 included. Append works at the end; edits further back cut off the tail with
 * TakeTail, change its runs and put them back through PushOrMerge, which may join neighbours next
 * to a change. Whoever copies a run into the list must retain it, and whoever drops one must
 * release it, because the field search trusts the counts.
 */
#include "hostdoc/story/run_list.h"

#include <algorithm>

namespace nq {
namespace {

// An empty run counts as standing on the character that follows it.
uint32_t LastCharacterOf(const BlockRun& run) { return run.length == 0 ? run.first : run.End() - 1; }

}  // namespace

// Takes the first run whose End() lies beyond the character. A marker at 6 also has its End() at
// 6, so character 6 goes to the run with text behind it. The list must not be empty.
const BlockRun& RunList::RunAt(uint32_t character) const {
  const auto found = std::ranges::upper_bound(runs_, character, {}, &BlockRun::End);
  return found == runs_.end() ? runs_.Back() : *found;
}

bool RunList::Append(BlockRun run, const HostFontRecord& font, uint32_t end) {
  run.first = End() + 1;
  // With End() at 10, an `end` of 14 gives a run from 11 of length 4, and an `end` of 10 gives an
  // empty run.
  run.length = end - End();
  if (!runs_.empty() && FontOf(Last()) == font) {
    run.font = Last().font;
    if (run.SameAttributes(Last())) {
      // No run is added, so no count changes.
      runs_.Back().length += run.length;
      return false;
    }
    fonts_.Retain(run.font);
  } else {
    run.font = fonts_.Acquire(font);
  }
  CountFieldRun(run.field.id);
  runs_.PushBack(run);
  return true;
}

void RunList::MergeLastRuns() {
  if (runs_.Size() < 2) return;
  BlockRun& previous = runs_[runs_.Size() - 2];
  BlockRun merged = Last();
  if (merged.field.id == 0 || merged.field.id != previous.field.id) return;
  merged.first = previous.first;
  merged.length += previous.length;
  // The use counted for the last run passes to the merged one, so only the earlier run's is given
  // back, before it is overwritten.
  Release(previous);
  previous = merged;
  runs_.PopBack();
}

void RunList::DropEmptyRuns() {
  size_t kept = 0;
  for (size_t i = 0; i < runs_.Size(); ++i) {
    const BlockRun& run = runs_[i];
    // Looks at the last run kept, not the last one read: of two markers in a row, the second goes.
    // Since `kept` never passes `i`, no unread run is overwritten.
    const bool isFirstMarkerHere = run.field.id != 0 && (kept == 0 || runs_[kept - 1].length != 0);
    const bool givesStoryEndItsLook = i + 1 == runs_.Size() && (kept == 0 || runs_[kept - 1].length != 0);
    if (run.length != 0 || isFirstMarkerHere || givesStoryEndItsLook) {
      runs_[kept++] = run;
    } else {
      Release(run);
    }
  }
  runs_.Resize(kept);
}

const BlockRun* RunList::FindFieldRun(uint32_t fieldId) const {
  const std::optional<size_t> index = FirstRunOfField(fieldId);
  return index ? &runs_[*index] : nullptr;
}

std::optional<CharRange> RunList::GetAttributeRange(uint32_t fieldId) const {
  const std::optional<size_t> first = FirstRunOfField(fieldId);
  if (!first) return std::nullopt;
  size_t last = *first;
  while (last + 1 < runs_.Size() && runs_[last + 1].field.id == fieldId) ++last;
  // A lone marker at 6 gives the range 6 to 6, not an empty one.
  return CharRange{runs_[*first].first, LastCharacterOf(runs_[last])};
}

FieldExtent RunList::ClassifyRunAttribute(uint32_t fieldId) const {
  // When the field is at the end, its last group decides, without a search.
  if (fieldId != 0 && !runs_.empty() && Last().field.id == fieldId) {
    for (size_t i = runs_.Size(); i > 0 && runs_[i - 1].field.id == fieldId; --i) {
      if (runs_[i - 1].length != 0) return FieldExtent::kText;
    }
    return FieldExtent::kMarkerOnly;
  }
  const std::optional<size_t> first = FirstRunOfField(fieldId);
  if (!first) return FieldExtent::kAbsent;
  // The run after the first exists: were the first run also the last, the branch above would have
  // returned.
  const bool isLoneMarker = runs_[*first].length == 0 && runs_[*first + 1].field.id != fieldId;
  return isLoneMarker ? FieldExtent::kMarkerOnly : FieldExtent::kText;
}

void RunList::SetFieldWidth(uint32_t fieldId, uint16_t width) {
  if (const std::optional<size_t> first = FirstRunOfField(fieldId)) runs_[*first].field.width = width;
}

bool RunList::DetachField(uint32_t fieldId) {
  const std::optional<size_t> first = FirstRunOfField(fieldId);
  if (!first) return false;
  bool removedMarker = false;
  bool previousChanged = false;
  std::vector<BlockRun> tail = TakeTail(*first);
  for (size_t i = 0; i < tail.size(); ++i) {
    BlockRun& run = tail[i];
    const bool changes = run.field.id == fieldId;
    // Later runs in the tail still have their old fields, so looking one ahead finds the end of
    // the group.
    const bool endsField = changes && (i + 1 == tail.size() || tail[i + 1].field.id != fieldId);
    if (endsField && run.length == 0) {
      Release(run);
      removedMarker = true;
    } else {
      // The field must go before the push, which compares the run with its new neighbour.
      if (changes) SetField(run, {});
      PushOrMerge(run, changes || previousChanged);
    }
    // A removed marker counts as a change too, so the runs on both sides of it can join.
    previousChanged = changes;
  }
  return removedMarker;
}

// Splits the runs that `applies` selects at the edges of the range, and changes the parts inside.
template <typename Applies, typename Change>
void RunList::Restyle(CharRange range, Applies applies, Change change) {
  if (range.IsEmpty()) return;
  bool previousChanged = false;
  for (const BlockRun& run : TakeTail(FirstRunReaching(range.first))) {
    const bool changes = run.first <= range.last && applies(run);
    if (changes) {
      // Cuts the run to the characters from `first` up to but not including `end`. For a run of 1
      // to 10 and a range of 4 to 6, the three calls give 1 to 3, 4 to 6 and 7 to 10.
      const auto partOf = [&](uint32_t first, uint32_t end) {
        BlockRun part = run;
        part.first = std::max(first, run.first);
        part.length = std::min(end, run.End()) - part.first;
        Retain(part);
        return part;
      };
      if (run.first < range.first) PushOrMerge(partOf(run.first, range.first), false);
      BlockRun inside = partOf(range.first, range.last + 1);
      change(inside);
      PushOrMerge(inside, true);
      if (run.End() > range.last + 1) PushOrMerge(partOf(range.last + 1, run.End()), false);
      // Each part has its own use by now, so the font keeps a user while the whole run gives up
      // its own.
      Release(run);
    } else {
      PushOrMerge(run, previousChanged);
    }
    previousChanged = changes;
  }
}

void RunList::ClearRunAttributes(CharRange range) {
  const auto isInField = [](const BlockRun& run) { return run.field.id != 0; };
  Restyle(range, isInField, [this](BlockRun& run) { SetField(run, {}); });
}

void RunList::SetAutoColorToWhite(CharRange range) {
  const auto isAutomatic = [](const BlockRun& run) {
    return run.text == Color::kAutoText && run.background == Color::kAutoBackground;
  };
  Restyle(range, isAutomatic, [](BlockRun& run) { run.text = Color::kWhite; });
}

void RunList::Erase(const Erasure& erasure) {
  bool previousRemoved = false;
  for (BlockRun run : TakeTail(FirstRunReaching(erasure.FirstCharacter()))) {
    const CharRange left = erasure.MoveRange({run.first, run.End() - 1});
    // Having no text left is not enough, as that holds for any marker: it goes only when the
    // character it stands on is erased.
    const bool removed = left.IsEmpty() && erasure.Erases(run.first);
    if (removed) {
      Release(run);
    } else {
      run.first = left.first;
      run.length = left.Length();
      PushOrMerge(run, previousRemoved);
    }
    previousRemoved = removed;
  }
}

void RunList::Retain(const BlockRun& run) {
  fonts_.Retain(run.font);
  CountFieldRun(run.field.id);
}

void RunList::Release(const BlockRun& run) {
  fonts_.Release(run.font);
  --runsPerField_[run.field.id];
}

void RunList::SetField(BlockRun& run, const HostRunField& field) {
  --runsPerField_[run.field.id];
  CountFieldRun(field.id);
  run.field = field;
}

void RunList::CountFieldRun(uint32_t fieldId) {
  if (fieldId >= runsPerField_.size()) runsPerField_.resize(size_t{fieldId} + 1);
  ++runsPerField_[fieldId];
}

// The search keeps to the runs that are still there.
void RunList::ReleaseUpTo(uint32_t last) {
  // Runs before released_ must not be read again, so the search leaves them out.
  const auto kept = std::span(runs_).subspan(released_);
  size_t taken = released_ + static_cast<size_t>(std::ranges::upper_bound(kept, last, {}, &BlockRun::first) -
                                                 kept.begin());
  // A run that goes on behind `last` stays: with 1 to 5 and 6 to 10, a `last` of 7 frees only the
  // first run, and 10 frees both.
  if (taken > released_ && runs_[taken - 1].End() > last + 1) --taken;
  runs_.ReleaseFront(taken);
  released_ = taken;
}

// Searching by LastCharacterOf finds a marker at 6 for character 6, ahead of the text run that
// starts there, so edits from 6 on include the marker.
size_t RunList::FirstRunReaching(uint32_t character) const {
  return static_cast<size_t>(std::ranges::lower_bound(runs_, character, {}, LastCharacterOf) - runs_.begin());
}

// The fields that get asked for are the latest ones, so the search runs backwards until it has met all their
// runs.
std::optional<size_t> RunList::FirstRunOfField(uint32_t fieldId) const {
  if (fieldId == 0 || fieldId >= runsPerField_.size() || runsPerField_[fieldId] == 0) return std::nullopt;
  size_t index = runs_.Size();
  // There is no check for the front of the list: the count must match the runs in it, or the index
  // would run past the start. The search therefore cannot be used while a tail is taken out.
  for (uint32_t unmet = runsPerField_[fieldId]; unmet != 0;) {
    if (runs_[--index].field.id == fieldId) --unmet;
  }
  return index;
}

// The runs stay counted as users of their fonts and fields until they are released or merged.
std::vector<BlockRun> RunList::TakeTail(size_t from) {
  std::vector<BlockRun> tail(runs_.begin() + static_cast<ptrdiff_t>(from), runs_.end());
  runs_.Resize(from);
  return tail;
}

void RunList::PushOrMerge(const BlockRun& run, bool mayMerge) {
  if (mayMerge && !runs_.empty() && run.SameAttributes(Last())) {
    runs_.Back().length += run.length;
    // The text now belongs to the run before, so the use counted for the absorbed run is given
    // back.
    Release(run);
  } else {
    runs_.PushBack(run);
  }
}

}  // namespace nq

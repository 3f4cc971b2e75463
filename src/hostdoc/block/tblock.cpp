/*
 * Edits the text of a finished block one character at a time and keeps its records on the
 * characters they describe. Positions count from 1, so the character at `position` is
 * text[position - 1]. Each edit changes the text first and then moves runs, paragraphs, sections,
 * table cells, ranges, bookmarks and anchors by one, with one set of helpers for inserting and a
 * mirrored one for deleting. Inline objects carry no position here: the n-th object character
 * belongs to the n-th entry of `objects`.
 */
#include "hostdoc/block/tblock.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "core/error.h"

namespace nq {
namespace {

// Inserting a character at `position`.

void GrowRuns(std::vector<BlockRun>& runs, uint32_t position) {
  // End() is the position after the run, so the new character joins the run that holds this
  // position now. With runs 1..3 and 4..5, inserting at 4 makes the second 4..6; inserting at 2
  // makes them 1..4 and 5..6.
  const auto holder = std::ranges::find_if(runs, [&](const BlockRun& run) { return position < run.End(); });
  if (holder != runs.end()) {
    ++holder->length;
    for (auto later = holder + 1; later != runs.end(); ++later) ++later->first;
  } else if (runs.back().field.id == 0) {
    ++runs.back().length;
  } else {
    // At the end of the text, a last run inside a field must not take in the new character. It
    // gets a run of its own with the same attributes but no field: after a field run 4..6 comes a
    // run at 7 with length 1.
    BlockRun outsideField = runs.back();
    outsideField.first = outsideField.End();
    outsideField.length = 1;
    outsideField.field = {};
    runs.push_back(outsideField);
  }
}

/// For consecutive stretches first..last: the one that reaches the position grows, the later ones move.
template <typename Stretch>
void GrowStretches(std::vector<Stretch>& stretches, uint32_t position) {
  bool grown = false;
  for (Stretch& stretch : stretches) {
    // Tested before `grown` is updated, so the stretch that takes in the character keeps its
    // start. Inserting at 5 turns 1..5 and 6..9 into 1..6 and 7..10.
    if (grown) ++stretch.first;
    grown = grown || stretch.last >= position;
    if (grown) ++stretch.last;
  }
}

void ShiftTableCellRanges(HostTable& table, uint32_t position) {
  if (table.cells.empty()) return;
  // GrowStretches never moves the start of the first stretch it grows, so a character in front of
  // the table needs this step. Cells 10..12 and 13..15 become 11..13 and 14..16 when one is
  // inserted at 4. At 10 the character goes into the first cell, which becomes 10..13.
  if (position < table.cells.front().first) ++table.cells.front().first;
  GrowStretches(table.cells, position);
}

template <typename Item, typename Position>
void MovePointsUp(std::vector<Item>& items, Position positionOf, uint32_t position) {
  for (Item& item : items) {
    if (uint32_t& point = std::invoke(positionOf, item); point >= position) ++point;
  }
}

// Deleting the character at `position`.

template <typename Stretch>
void ShrinkStretches(std::vector<Stretch>& stretches, uint32_t position) {
  // The start moves only when it lies behind the deleted character, the end also when it is that
  // character: deleting 5 turns 1..5 and 6..9 into 1..4 and 5..8.
  for (Stretch& stretch : stretches) {
    if (stretch.first > position) --stretch.first;
    if (stretch.last >= position) --stretch.last;
  }
}

template <typename Item, typename Position>
void MovePointsDown(std::vector<Item>& items, Position positionOf, uint32_t from) {
  for (Item& item : items) {
    if (uint32_t& point = std::invoke(positionOf, item); point >= from) --point;
  }
}

uint32_t& AnchorOf(HostObject& object) { return object.header.anchor; }

void ReleaseBlockFont(HostTextBlock& block, uint32_t font) {
  // Runs number fonts from 1, and 0 means none.
  if (font == 0 || font > block.fonts.size()) return;
  if (std::ranges::find(block.runs, font, &BlockRun::font) != block.runs.end()) return;
  block.fonts.erase(block.fonts.begin() + (font - 1));
  // No run uses the erased font any more, so only higher numbers are affected: once font 2 is
  // gone, runs with font 3 point to 2.
  MovePointsDown(block.runs, &BlockRun::font, font);
}

/// Removes an emptied run with what only it used, and joins its neighbours when they are alike.
void RemoveBlockRun(HostTextBlock& block, size_t index) {
  std::vector<BlockRun>& runs = block.runs;
  // A copy, because erasing from `runs` overwrites the element at this index.
  const BlockRun removed = runs[index];
  // For index 0, index - 1 wraps round to the largest size_t, and the bounds test turns it down.
  const auto carriesField = [&](size_t i) { return i < runs.size() && runs[i].field.id == removed.field.id; };
  // A field can span several runs. Its record goes only when neither neighbour carries the same
  // id.
  if (removed.field.id != 0 && !carriesField(index - 1) && !carriesField(index + 1)) {
    std::erase_if(block.records, [&](const HostRecord& record) { return record.id == removed.field.id; });
  }
  if (runs.size() == 1) {  // the host refuses a block without a run
    runs.front().field = {};
    return;
  }
  auto next = runs.erase(runs.begin() + static_cast<ptrdiff_t>(index));
  if (next != runs.begin() && next != runs.end() && next->SameAttributes(next[-1])) {
    next[-1].length += next->length;
    runs.erase(next);
  }
  // Comes after the erase, or the search for other users of the font would find the removed run
  // itself.
  ReleaseBlockFont(block, removed.font);
}

void ShrinkRuns(HostTextBlock& block, uint32_t position) {
  std::vector<BlockRun>& runs = block.runs;
  const auto holder = std::ranges::find_if(runs, [&](const BlockRun& run) { return position < run.End(); });
  if (holder == runs.end()) return;
  for (auto later = holder + 1; later != runs.end(); ++later) --later->first;
  // The later runs have been moved by now. RemoveBlockRun may erase from the vector, which
  // invalidates `holder`, so this has to be the last step.
  if (--holder->length == 0) RemoveBlockRun(block, static_cast<size_t>(holder - runs.begin()));
}

void InsertObjectRecord(HostTextBlock& block, uint32_t position, HostObject object) {
  // The number of object characters in front gives the index of the new record: with objects at 2
  // and 7, one inserted at 5 gets index 1. The character at `position` is not counted, so it may
  // already be in the text. The index is capped at the number of records present.
  const auto before = std::count(block.text.begin(), block.text.begin() + (position - 1), host_char::kObject);
  block.objects.insert(block.objects.begin() + std::min(before, std::ssize(block.objects)),
                       std::move(object));
}

}  // namespace

void TBlock::ReplacePlaceholder(uint32_t position, HostObject object) {
  if (CharAt(position) != host_char::kPlaceholder) ThrowError(ErrorCode::kFailure);
  // One character replaces another, so no position changes and no record has to move.
  text[position - 1] = host_char::kObject;
  InsertObjectRecord(*this, position, std::move(object));
}

void TBlock::InsertObject(uint32_t position, HostObject object) {
  // Position 0 becomes 1, and anything past the text becomes the place after its last character.
  position = std::clamp(position, 1u, Length() + 1);
  text.insert(position - 1, 1, host_char::kObject);
  InsertObjectRecord(*this, position, std::move(object));

  GrowRuns(runs, position);
  GrowStretches(paragraphs, position);
  GrowStretches(sections, position);
  for (HostTable& table : tables) ShiftTableCellRanges(table, position);
  GrowRanges(namedRanges, position);
  GrowRanges(permissions, position);
  GrowRanges(revisions, position);
  GrowRanges(fieldRecords, position);
  MovePointsUp(bookmarks, &HostBookmarkRecord::position, position);
  // An object that hangs on the first character of this paragraph stays with the paragraph.
  MovePointsUp(anchoredObjects, AnchorOf, position + 1);
}

bool TBlock::DeleteCharacter(uint32_t position) {
  const char16_t c = CharAt(position);
  // An object character has its entry in `objects`, and a paragraph mark closes a paragraph;
  // taking out the character alone would put those records out of step with the text.
  if (position == 0 || position > Length() || c == host_char::kObject || c == host_char::kParagraphEnd)
    return false;
  text.erase(position - 1, 1);

  ShrinkRuns(*this, position);
  ShrinkStretches(paragraphs, position);
  ShrinkStretches(sections, position);
  for (HostTable& table : tables) ShrinkStretches(table.cells, position);
  ShrinkRanges(namedRanges, position);
  ShrinkRanges(permissions, position);
  ShrinkRanges(revisions, position);
  ShrinkRanges(fieldRecords, position);
  MovePointsDown(bookmarks, &HostBookmarkRecord::position, position);
  // An object anchored on the deleted character keeps its number and so hangs on the one that
  // follows: with 5 deleted, anchor 5 stays and anchor 6 becomes 5.
  MovePointsDown(anchoredObjects, AnchorOf, position + 1);
  return true;
}

uint32_t TBlock::FindNextObjectPlaceholder(uint32_t from) const {
  for (uint32_t position = std::max(from, 1u); position <= Length(); ++position) {
    if (host_char::IsPlaceholder(text[position - 1])) return position;
  }
  return 0;
}

}  // namespace nq

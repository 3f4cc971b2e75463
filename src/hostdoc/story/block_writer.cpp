/*
 * Turns a story into host blocks, one for each cut, and renumbers what it copies so that a block
 * refers only to its own text, formats and strings. The caller passes the cuts in text order,
 * since the writer keeps what is still to be written in spans and slicers that only move forward.
 * offset_ is shared by the steps: subtracting it turns a story position into a block position.
 * What crosses a cut is either clipped on both sides, as paragraphs, runs and sections are, or
 * goes whole to one block. The story, ranges and names are referenced, not copied, and must
 * outlive the writer.
 */
#include "hostdoc/story/block_writer.h"

#include <limits>

#include "core/error.h"

namespace nq {
namespace {

/// How many of `runs`, from the first, reach into a block that ends with character `last`.
size_t CountRunsUpTo(std::span<const BlockRun> runs, uint32_t last) {
  size_t count = 0;
  while (count < runs.size() && runs[count].first <= last) {
    if (runs[count++].End() > last + 1) break;
  }
  return count;
}

// The host's field ids are 16 bits wide, so the numbers of a long story start over.
constexpr uint32_t kLastFieldNumber = std::numeric_limits<uint16_t>::max();

// Copies the formats that a block uses, in the story's order, and makes the references count in that copy.
template <typename Format>
std::vector<Format> TakeFormats(const CountedPool<Format>& pool, const std::vector<uint32_t*>& references) {
  // The pool indices are collected before the references are overwritten. References 7, 3, 7 give
  // used = {3, 7} and become 2, 1, 2, with formats 3 and 7 copied in that order.
  std::vector<uint32_t> used;
  for (const uint32_t* reference : references) {
    const auto place = std::ranges::lower_bound(used, *reference);
    if (place == used.end() || *place != *reference) used.insert(place, *reference);
  }
  for (uint32_t* reference : references) {
    *reference = static_cast<uint32_t>(std::ranges::lower_bound(used, *reference) - used.begin() + 1);
  }
  std::vector<Format> formats;
  formats.reserve(used.size());
  for (const uint32_t index : used) formats.push_back(pool.Get(index));
  return formats;
}

// The pointers lead into `items`, so the vector must not grow until they have been used.
template <typename Item>
std::vector<uint32_t*> ReferencesOf(std::vector<Item>& items, uint32_t Item::*member) {
  std::vector<uint32_t*> references;
  references.reserve(items.size());
  for (Item& item : items) references.push_back(&(item.*member));
  return references;
}

// For objects and shapes, which are anchored at a character each.
template <typename Item>
std::vector<Item> TakePositioned(std::span<const Item>& ahead, uint32_t offset, BlockCut cut) {
  // Items must be in position order, as the loop stops at the first one past the cut. With an
  // offset of 20000, position 20005 becomes 5.
  std::vector<Item> taken;
  for (; !ahead.empty() && ahead.front().position <= cut.last; ahead = ahead.subspan(1)) {
    taken.emplace_back(ahead.front()).position -= offset;
  }
  return taken;
}

// Id 0 means no name and stays 0. Others must be moved only once, since afterwards the id belongs
// to the block's pool.
void MoveNameIntoBlock(uint32_t& id, const CStringPool& pool, TBlock& block) {
  if (id != 0) id = block.strings.Add(pool.Get(id));
}

void AddTerminalParagraph(TBlock& block) {
  BlockParagraph terminal = block.paragraphs.back();
  const HostParaFormatEx format = TerminalFormat(block.FormatOf(terminal));
  const auto known = std::ranges::find(block.paraFormats, format);
  // If the format is not listed yet, this gives the size plus one, which is the 1-based index it
  // gets when it is appended next.
  terminal.format = static_cast<uint32_t>(known - block.paraFormats.begin() + 1);
  if (known == block.paraFormats.end()) block.paraFormats.push_back(format);
  terminal.first = terminal.last = block.Length() + 1;
  block.paragraphs.push_back(terminal);
}

}  // namespace

BlockWriter::BlockWriter(const StoryContent& story, const SettledRanges& ranges, const StoryNames& names)
    : story_(story),
      ranges_(ranges),
      names_(names),
      runs_(story.runs.All()),
      sections_(story.sections.All()),
      tables_(story.tables.All()),
      objects_(story.objects),
      shapes_(story.shapes),
      bookmarks_(ranges.bookmarks.positions),
      permissions_(ranges.permissions),
      revisions_(ranges.revisions),
      fieldRecords_(ranges.fieldRecords) {}

std::shared_ptr<TBlock> BlockWriter::WriteBlockToHost(BlockCut cut) {
  auto block = std::make_shared<TBlock>();
  block->storyOffset = offset_ + addedMarks_;
  // The text comes first because paragraphs and sections read the block's length. offset_ moves on
  // only after the last step, since the steps subtract the old value.
  WriteText(cut, *block);
  WriteParagraphs(cut, *block);
  WriteRuns(cut, *block);
  WriteSections(cut, *block);
  WriteRanges(cut, *block);
  WriteTables(cut, *block);
  WriteBookmarks(cut, *block);
  block->pendingObjects = TakePositioned(objects_, offset_, cut);
  block->pendingShapes = TakePositioned(shapes_, offset_, cut);
  offset_ = cut.last;
  if (cut.ending == BlockEnding::kAddedMark) ++addedMarks_;
  return block;
}

std::shared_ptr<TBlock> BlockWriter::WriteEmptyBlock() const {
  auto block = std::make_shared<TBlock>();
  block->text.push_back(host_char::kEndOfText);

  const BlockParagraph& paragraph = story_.paragraphs.All().front();
  block->paragraphs.push_back({.first = 1, .last = 1, .format = 1, .style = paragraph.style});
  // Clearing the numbering also removes its string ids, which would refer to the story's pool and
  // not to the block's.
  block->paraFormats.emplace_back(story_.paragraphs.Formats().Get(paragraph.format)).numbering = {};

  BlockRun& run = block->runs.emplace_back(runs_.front());
  // The font is looked up while the run still holds its index in the story; after that the index
  // becomes 1, the block's only font.
  block->fonts.push_back(story_.runs.FontOf(run));
  run.font = 1;
  run.length = 0;
  run.field = {};
  return block;
}

void BlockWriter::WriteText(BlockCut cut, TBlock& block) const {
  block.text.reserve(cut.last - offset_ + 2);
  block.text.assign(story_.Text().substr(offset_, cut.last - offset_));
  // Replacing the break keeps the length, while an added mark makes the block one longer: 500
  // characters become 501 before the NUL. At the story's end the NUL is already part of the copied
  // text.
  if (cut.ending == BlockEnding::kLineBreak) block.text.back() = host_char::kParagraphEnd;
  if (cut.ending == BlockEnding::kAddedMark) block.text.push_back(host_char::kParagraphEnd);
  if (cut.ending != BlockEnding::kStoryEnd) block.text.push_back(host_char::kEndOfText);
}

void BlockWriter::WriteParagraphs(BlockCut cut, TBlock& block) const {
  const ParagraphList& list = story_.paragraphs;
  const size_t first = list.FirstReaching(offset_ + 1);
  const auto paragraphs = list.All().subspan(first, list.FirstReaching(cut.last) + 1 - first);
  block.paragraphs.assign(paragraphs.begin(), paragraphs.end());
  for (BlockParagraph& paragraph : block.paragraphs) {
    // A paragraph that began in an earlier block starts at 1 here: with offset_ at 64000, one from
    // 1 to 100000 becomes 1 to 36000.
    paragraph.first = std::max(paragraph.first, offset_ + 1) - offset_;
    paragraph.last -= offset_;
  }
  block.paraFormats = TakeFormats(list.Formats(), ReferencesOf(block.paragraphs, &BlockParagraph::format));
  for (HostParaFormatEx& format : block.paraFormats) {
    MoveNameIntoBlock(format.numbering.textBefore, names_.numbering, block);
    MoveNameIntoBlock(format.numbering.textAfter, names_.numbering, block);
    MoveNameIntoBlock(format.numbering.bulletFont, names_.numbering, block);
  }
  if (cut.ending == BlockEnding::kStoryEnd) return;
  // The last paragraph may reach beyond the cut, or stop short of an added mark, so its end is set
  // to the block's last character before the NUL.
  block.paragraphs.back().last = block.Length();
  AddTerminalParagraph(block);
}

// Every group of consecutive runs of one field gets the next number, and a copy of the field's record under
// it.
void BlockWriter::WriteRuns(BlockCut cut, TBlock& block) {
  block.runs.reserve(CountRunsUpTo(runs_, cut.last));
  for (; !runs_.empty() && runs_.front().first <= cut.last; runs_ = runs_.subspan(1)) {
    const BlockRun& source = runs_.front();
    BlockRun& run = block.runs.emplace_back(source);
    run.first = std::max(source.first, offset_ + 1) - offset_;
    // With offset_ at 20000, a run of 3000 characters from 19000 has End() 22000; here it starts
    // at 1 and keeps 1999 characters.
    run.length = std::min(source.End(), cut.last + 1) - offset_ - run.first;
    if (source.field.id != 0) {
      const bool followsSameField = source.field.id == previousFieldId_;
      // Numbers run from 1 to 65535 and then start at 1 again; 0 is left for runs without a field.
      if (!followsSameField) fieldNumber_ = fieldNumber_ % kLastFieldNumber + 1;
      // A field that goes on after a cut keeps its number, but the new block needs its own copy of
      // the record, so its first run writes it again.
      if (!followsSameField || block.runs.size() == 1) WriteFieldData(source.field, block);
      run.field.id = fieldNumber_;
    }
    previousFieldId_ = source.field.id;
    if (source.End() > cut.last + 1) break;
  }
  if (block.runs.empty()) ThrowError(ErrorCode::kFailure);
  if (cut.ending == BlockEnding::kAddedMark) ++block.runs.back().length;
  block.fonts = TakeFormats(story_.runs.Fonts(), ReferencesOf(block.runs, &BlockRun::font));
}

void BlockWriter::WriteFieldData(const HostRunField& field, TBlock& block) const {
  const HostRecord* record = FieldKindHasDataRecord(field.kind) ? story_.FindRecord(field.id) : nullptr;
  if (record) block.records.emplace_back(*record).id = fieldNumber_;
}

// The block's NUL belongs to the section that goes on, or starts, after the cut.
void BlockWriter::WriteSections(BlockCut cut, TBlock& block) {
  for (; !sections_.empty(); sections_ = sections_.subspan(1)) {
    const SectionRange& source = sections_.front();
    // A section whose last is 0 has no end of its own and goes on to the end of the story.
    const bool goesOn = source.last == 0 || source.last > cut.last;
    block.sections.push_back({.section = source.section,
                              .first = std::max(source.first, offset_ + 1) - offset_,
                              .last = goesOn ? block.Length() + 1 : source.last - offset_});
    // The section stays at the front, so that the next block takes up its remainder.
    if (goesOn) break;
  }
}

void BlockWriter::WriteRanges(BlockCut cut, TBlock& block) {
  // These are neither shifted nor used up. The check on the end leaves out those that reach beyond
  // a truncated block.
  for (HostRangeRecord range : ranges_.bookmarks.namedRanges) {
    if (range.end <= cut.last) block.namedRanges.push_back(range);
  }
  block.permissions = permissions_.Take(offset_, cut.last);
  block.revisions = revisions_.Take(offset_, cut.last);
  block.fieldRecords = fieldRecords_.Take(offset_, cut.last);

  // The slicers hand out copies that still hold the story's ids, so a range divided by a cut has
  // its name added to both blocks.
  for (HostRangeRecord& range : block.namedRanges) MoveNameIntoBlock(range.name, ranges_.names, block);
  for (HostRangeRecord& range : block.permissions) MoveNameIntoBlock(range.name, ranges_.names, block);
  for (HostRevisionRecord& range : block.revisions) MoveNameIntoBlock(range.author, names_.authors, block);
  for (HostFieldRecord& record : block.fieldRecords) MoveNameIntoBlock(record.name, ranges_.names, block);
}

// The host counts a block's bookmarks and its strings in 16 bits. Written last, the bookmarks are all that a
// block leaves out of what it cannot count.
void BlockWriter::WriteBookmarks(BlockCut cut, TBlock& block) {
  for (; !bookmarks_.empty() && HoldsBookmarkAt(cut, bookmarks_.front().position);
       bookmarks_ = bookmarks_.subspan(1)) {
    // The loop still steps past a bookmark that is left out, so it does not turn up in the next
    // block.
    if (block.bookmarks.size() == kMostBlockBookmarks) continue;
    HostBookmarkRecord bookmark = bookmarks_.front();
    const std::optional<uint32_t> name = block.strings.AddIfCountable(ranges_.names.Get(bookmark.name));
    if (!name) continue;
    bookmark.name = *name;
    // A bookmark at 64000, where a cut adds a mark, goes to the next block and gets position 0
    // there.
    bookmark.position -= offset_;
    block.bookmarks.push_back(bookmark);
  }
}

void BlockWriter::WriteTables(BlockCut cut, TBlock& block) {
  std::vector<uint32_t*> formats;
  for (; !tables_.empty() && tables_.front().Text().last <= cut.last; tables_ = tables_.subspan(1)) {
    block.tables.push_back(tables_.front());
  }
  // The cells are visited only after the last table is added, because growing block.tables could
  // invalidate the pointers collected here.
  for (HostTable& table : block.tables) {
    for (HostCellRecord& cell : table.cells) {
      cell.first -= offset_;
      cell.last -= offset_;
      MoveNameIntoBlock(cell.name, story_.tables.Texts(), block);
      MoveNameIntoBlock(cell.formula, story_.tables.Texts(), block);
      MoveNameIntoBlock(cell.numberFormat, story_.tables.Texts(), block);
      formats.push_back(&cell.format);
    }
  }
  block.cellFormats = TakeFormats(story_.tables.Formats(), formats);
}

}  // namespace nq

/*
 * Builds host documents in memory from plain text, with later calls giving pieces of it their own
 * formatting, fields, revisions, tables and sections. Runs, paragraphs, cells and sections count
 * characters from 1, whereas range records count from 0 and exclude their end. References to fonts
 * and formats are also 1-based: a record is appended first, and the container's new size is its
 * number. Blocks and sections are kept in the order of the calls, and saving passes them on
 * together.
 */
#include "support/host_document.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/text.h"

namespace nq::test {
namespace {

// Heights are in twentieths of a point, so 12 points make 240.
HostFontRecord Arial12() {
  HostFontRecord font;
  font.height = -240;
  font.weight = HostFontRecord::kNormalWeight;
  font.SetFaceName(u"Arial");
  return font;
}

template <class Container>
uint32_t CountOf(const Container& container) {
  return static_cast<uint32_t>(container.size());
}

}  // namespace

TestBlock::TestBlock(std::u16string_view content) {
  text.assign(content).push_back(host_char::kEndOfText);
  fonts.push_back(Arial12());
  paraFormats.emplace_back();
  BlockRun& run = runs.emplace_back();
  run.first = run.font = 1;
  run.length = Length();
  // Closes a paragraph at each paragraph mark and at the end of the text, so the last one includes
  // the end mark. An "a", a paragraph mark and a "b" give the paragraphs 1 to 2 and 3 to 4. Text
  // that ends in a paragraph mark gets one more paragraph, which holds the end mark alone.
  for (uint32_t first = 1, last = 1; last <= text.size(); ++last) {
    if (last < text.size() && CharAt(last) != host_char::kParagraphEnd) continue;
    paragraphs.push_back({std::exchange(first, last + 1), last, 1});
  }
}

uint32_t TestBlock::PositionOf(std::u16string_view part) const {
  const size_t at = text.find(part);
  if (at == std::u16string::npos) throw std::out_of_range("no '" + ToUtf8(part) + "' in the block");
  return static_cast<uint32_t>(at + 1);
}

// Splits at the start of the piece and then behind it. The second split inserts after `index`,
// which therefore stays right. For "cd" in a single run "abcdef" the runs become "ab", "cd" and
// "ef". If the piece is already divided into several runs, the first of them is returned.
BlockRun& TestBlock::OwnRun(std::u16string_view part) {
  const size_t index = SplitRunAt(PositionOf(part));
  SplitRunAt(PositionOf(part) + CountOf(part));
  return runs.at(index);
}

// The new font starts as a copy of the one in use, so a test changes only what it cares about and
// other runs keep theirs.
HostFontRecord& TestBlock::OwnFont(std::u16string_view part) {
  BlockRun& run = OwnRun(part);
  fonts.push_back(HostFontRecord(FontOf(run)));
  run.font = CountOf(fonts);
  return fonts.back();
}

// The format applies to the whole paragraph in which the piece starts, not to the piece alone.
HostParaFormatEx& TestBlock::OwnFormat(std::u16string_view part) {
  BlockParagraph& paragraph = ParagraphOf(part);
  paraFormats.push_back(HostParaFormatEx(FormatOf(paragraph)));
  paragraph.format = CountOf(paraFormats);
  return paraFormats.back();
}

// The pointer is turned into an index to reach the element of this block's own vector, which the
// caller may change.
BlockParagraph& TestBlock::ParagraphOf(std::u16string_view part) {
  return paragraphs.at(ParagraphAt(PositionOf(part)) - paragraphs.data());
}

// The id links the field in the run to its data record and is unique within the block. For a kind
// without a data record, `payload` and `value` are dropped.
HostRunField& TestBlock::AddField(std::u16string_view part, HostFieldKind kind, Bytes payload,
                                  uint32_t value) {
  HostRunField& field = OwnRun(part).field;
  field.id = ++lastFieldId_;
  field.kind = kind;
  if (FieldKindHasDataRecord(kind)) records.push_back({field.id, kind, value, std::move(payload)});
  return field;
}

void TestBlock::AddRevision(std::u16string_view part, HostRevisionKind kind, std::u16string_view author,
                            uint64_t time) {
  const auto range = RangeOver<HostRangeRecord>(part);
  revisions.push_back({range.start, range.end, kind, strings.Add(author), time});
}

// The cells are looked up as one joined text, so they must follow each other in the block without
// a gap. `columns` must not be 0 and should divide the number of cells: four cells in two columns
// make two rows, with left edges at 0, 1000, 0 and 1000.
HostTable& TestBlock::AddTable(uint32_t columns, const std::vector<std::u16string_view>& cells,
                               const HostCellFormat& format) {
  constexpr int32_t kWidth = 1000;
  std::u16string whole;
  for (const std::u16string_view cell : cells) whole += cell;
  uint32_t position = PositionOf(whole);

  cellFormats.push_back(format);
  HostTable& table = tables.emplace_back(HostTable{CountOf(cells) / columns, columns, {}});
  for (const std::u16string_view content : cells) {
    HostCellRecord cell;
    cell.first = position;
    position += CountOf(content);
    // The last position is inclusive, so an empty cell ends one before it starts.
    cell.last = position - 1;
    cell.left = static_cast<int32_t>(table.cells.size() % columns) * kWidth;
    cell.width = kWidth;
    cell.format = CountOf(cellFormats);
    table.cells.push_back(cell);
  }
  return table;
}

// Relies on runs in text order. A position behind the last run splits nothing and returns the
// number of runs. Otherwise the new run copies the font and field of the old one: splitting 1 to 6
// at 3 leaves lengths 2 and 4.
size_t TestBlock::SplitRunAt(uint32_t position) {
  const auto run =
      std::find_if(runs.begin(), runs.end(), [&](const BlockRun& other) { return other.End() > position; });
  const auto index = static_cast<size_t>(run - runs.begin());
  if (run == runs.end() || run->first == position) return index;
  BlockRun rest = *run;
  rest.first = position;
  rest.length = run->End() - position;
  // Has to come before the insertion, which may invalidate `run`.
  run->length -= rest.length;
  runs.insert(run + 1, rest);
  return index + 1;
}

TestBlock& HostDocument::AddBlock(std::u16string_view text) {
  blocks_.push_back(MakeBlock(text));
  return Block(blocks_.size() - 1);
}

// A section continues after the previous one of the last block, or starts at 1. The exclusive
// 0-based end of a range equals the 1-based position of its last character: for "cd" in "abcdef"
// both are 4. Without `lastPart` the section also takes in the end mark.
HostSection& HostDocument::AddSection(std::u16string_view lastPart) {
  TestBlock& block = Block(blocks_.size() - 1);
  const uint32_t first = block.sections.empty() ? 1 : block.sections.back().last + 1;
  const uint32_t last =
      lastPart.empty() ? block.Length() + 1 : block.RangeOver<HostRangeRecord>(lastPart).end;
  block.sections.push_back({CountOf(sections) + 1, first, last});
  return sections.emplace_back();
}

uint16_t HostDocument::AddStyle(std::u16string_view name, HostStyleType type) {
  HostStyleRecord& style = data.styles.emplace_back();
  style.name = name;
  style.type = type;
  style.font = Arial12();
  return static_cast<uint16_t>(data.styles.size());
}

// Makes the blocks of HostDocument too, whose Block() casts to TestBlock and depends on that type.
std::shared_ptr<TestBlock> MakeBlock(std::u16string_view text) { return std::make_shared<TestBlock>(text); }

}  // namespace nq::test

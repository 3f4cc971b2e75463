// Writes a text block with the sections that its content needs.
#include <algorithm>

#include "hostdoc/format/block_layout.h"
#include "hostdoc/format/text_block.h"

namespace nq {
namespace {

template <class Record>
using RecordWriter = void (Record::*)(ByteWriter&) const;

// Writes no count. The reader must know the number from the block header or from a list that it
// has already read.
template <class Record>
void WriteEach(ByteWriter& out, const std::vector<Record>& list,
               RecordWriter<Record> write = &Record::Write) {
  for (const Record& record : list) (record.*write)(out);
}

/// An empty list has no section, so no count either.
template <class Record>
void WriteCountedList(ByteWriter& out, const std::vector<Record>& list,
                      RecordWriter<Record> write = &Record::Write) {
  if (list.empty()) return;
  out.U16(Narrow<uint16_t>(list.size()));
  WriteEach(out, list, write);
}

// Chooses the sections behind the second flag word. The result serves both for the flags and for
// WriteLate, so the two can't disagree.
Flags<LateBlockSection> LateSectionsOf(const HostTextBlock& block) {
  using enum LateBlockSection;
  Flags<LateBlockSection> late;
  // One cell that needs an extension is enough, and then every cell of every table gets one,
  // because the reader expects an entry for each cell.
  late.Set(kCellExtensions, std::ranges::any_of(block.tables, [](const HostTable& table) {
             return std::ranges::any_of(table.cells, &HostCellRecord::NeedsExtension);
           }));
  late.Set(kBookmarks, !block.bookmarks.empty());
  late.Set(kTabLeaders, block.extensions.tabLeaders);
  late.Set(kFieldRecords, !block.fieldRecords.empty());
  return late;
}

// Each flag must be set under the same condition as its section is written, or the reader would
// take one section for another. The code page flag stays unset since the text is written as
// UTF-16, and so does the one for further tables since all tables go into the kCellTables section.
Flags<BlockSection> SectionsOf(const HostTextBlock& block, Flags<LateBlockSection> late) {
  using enum BlockSection;
  Flags<BlockSection> sections;
  sections.Set(kFontExtensions, block.extensions.fonts);
  sections.Set(kNumbering, block.extensions.numbering);
  sections.Set(kRunExtensions, block.extensions.runs);
  sections.Set(kParagraphExtensions, block.extensions.paragraphs);
  sections.Set(kAnchoredObjects, !block.anchoredObjects.empty());
  sections.Set(kSections, !block.sections.empty());
  sections.Set(kStrings, block.strings.Count() != 0);
  sections.Set(kObjectSizes, !block.objects.empty());
  sections.Set(kCellFormatExtensions, !block.cellFormats.empty());
  sections.Set(kCellTables, !block.tables.empty());
  sections.Set(kNamedRanges, !block.namedRanges.empty());
  sections.Set(kPermissions, !block.permissions.empty());
  sections.Set(kRevisions, !block.revisions.empty());
  // Tells the reader whether a second flag word follows, which is why the late sections are worked
  // out first.
  sections.Set(kSecondWord, !late.Empty());
  return sections;
}

void WriteCountedInHeader(ByteWriter& out, const HostTextBlock& block, Flags<BlockSection> sections) {
  // The count of plain tables stays 0. When the block is read back, its first table is thus also
  // the first with cell extensions, which matches WriteLate.
  const BlockHeader header{.runs = block.runs.size(),
                           .fonts = block.fonts.size(),
                           .paragraphs = block.paragraphs.size(),
                           .paraFormats = block.paraFormats.size(),
                           .objects = block.objects.size(),
                           .cellFormats = block.cellFormats.size(),
                           .records = block.records.size(),
                           .sections = sections};
  kBlockHeaderLayout(FieldWriter{out}, header);
  WriteEach(out, block.runs);
  WriteEach(out, block.fonts);
  WriteEach(out, block.paragraphs);
  WriteEach(out, block.paraFormats);
  WriteEach(out, block.objects, &HostObject::WriteInline);
  WriteEach(out, block.cellFormats);
  WriteEach(out, block.records);
}

// Follows the flags in the block and not the content of the records, so a block that was read with
// an extension section is written with one. The entries have no count and pair up with the records
// by their order.
void WriteFormatExtensions(ByteWriter& out, const HostTextBlock& block) {
  if (block.extensions.fonts) WriteEach(out, block.fonts, &HostFontRecord::WriteExtension);
  if (block.extensions.numbering) {
    for (const HostParaFormatEx& format : block.paraFormats) format.numbering.Write(out);
  }
  if (block.extensions.runs) WriteEach(out, block.runs, &BlockRun::WriteExtension);
  if (block.extensions.paragraphs) WriteEach(out, block.paragraphs, &BlockParagraph::WriteExtension);
}

void WritePositioned(ByteWriter& out, const HostTextBlock& block) {
  WriteCountedList(out, block.anchoredObjects, &HostObject::WriteAnchored);
  WriteCountedList(out, block.sections);
  // Has its own count and condition because the strings are not a plain vector, but it follows the
  // rule of WriteCountedList: no strings, no section.
  if (block.strings.Count() != 0) {
    out.U16(Narrow<uint16_t>(block.strings.Count()));
    block.strings.Write(out);
  }
  // Sizes and cell format extensions go without a count, as the header has already given the
  // number of objects and cell formats. For an empty list nothing is written, and its flag is
  // unset too.
  WriteEach(out, block.objects, &HostObject::WriteSizeEntry);
  WriteEach(out, block.cellFormats, &HostCellFormat::WriteExtension);
  WriteCountedList(out, block.tables);
  WriteCountedList(out, block.namedRanges);
  WriteCountedList(out, block.permissions);
  WriteCountedList(out, block.revisions);
}

void WriteLate(ByteWriter& out, const HostTextBlock& block, Flags<LateBlockSection> late) {
  // With no late section the flag word itself is left out, in step with the kSecondWord flag.
  if (late.Empty()) return;
  out.Write(late);
  if (late.Has(LateBlockSection::kCellExtensions)) {
    // Covers all tables, including those whose own cells need no extension.
    for (const HostTable& table : block.tables) WriteEach(out, table.cells, &HostCellRecord::WriteExtension);
  }
  WriteCountedList(out, block.bookmarks);
  if (block.extensions.tabLeaders) WriteEach(out, block.paraFormats, &HostParaFormatEx::WriteLeaders);
  WriteCountedList(out, block.fieldRecords);
}

}  // namespace

void HostTextBlock::Write(ByteWriter& out) const {
  // The length is stored in 16 bits and leaves out the final NUL, so a block can hold at most
  // 65535 characters.
  out.Write(Narrow<uint16_t>(Length()), kUtf16Text);
  out.TerminatedText({text.data(), Length()});

  // The size of the sections is known only once they are written, so its place is reserved here
  // and filled in at the end.
  const size_t sizeField = ReserveSizeField(out);
  // Taken behind the size field, so that the size covers neither the field nor the text: sections
  // from position 40 to 240 give 200.
  const size_t start = out.Position();
  const Flags<LateBlockSection> late = LateSectionsOf(*this);
  WriteCountedInHeader(out, *this, SectionsOf(*this, late));
  WriteFormatExtensions(out, *this);
  WritePositioned(out, *this);
  WriteLate(out, *this, late);
  PatchSizeField(out, sizeField, start);
}

}  // namespace nq

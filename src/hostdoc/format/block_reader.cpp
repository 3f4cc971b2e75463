// Reads a text block and checks that its records agree with its text.
#include <algorithm>
#include <span>

#include "core/code_pages.h"
#include "hostdoc/format/block_layout.h"
#include "hostdoc/format/text_block.h"

namespace nq {
namespace {

// Appends to the list instead of replacing it, so that several sections can fill the same one, as
// they do for tables.
template <class Record>
void ReadList(ByteReader& in, size_t count, std::vector<Record>& list,
              Record (*read)(ByteReader&) = &Record::Read) {
  for (; count > 0; --count) list.push_back(read(in));
}

template <class Record>
void ReadCountedList(ByteReader& in, std::vector<Record>& list, Record (*read)(ByteReader&) = &Record::Read) {
  ReadList(in, in.U16(), list, read);
}

// An extension section has no count: it holds one entry for each record already in the list, in
// the same order. The list must therefore be complete before this is called.
template <class Record>
void CompleteEach(ByteReader& in, std::vector<Record>& list,
                  void (Record::*read)(ByteReader&) = &Record::ReadExtension) {
  for (Record& record : list) (record.*read)(in);
}

// Reads the sections behind the text into the block, in the one order in which they are stored.
// Sections carry no position of their own, so a section skipped or read out of turn would shift
// all that follow. The block is borrowed and must outlive the reader.
class BlockSectionReader {
 public:
  BlockSectionReader(ByteView sections, HostTextBlock& block) : in_(sections), block_(block) {}

  void Read() {
    header_ = ReadRecord<BlockHeader>(in_, kBlockHeaderLayout);
    // A block needs at least one of each of these. HostTextBlock::Read relies on it when it takes
    // the last paragraph.
    if (!header_.runs || !header_.fonts || !header_.paragraphs || !header_.paraFormats) {
      ThrowError(ErrorCode::kInvalidInput);
    }
    ReadCountedInHeader();
    ReadFormatExtensions();
    ReadPositioned();
    ReadLate(Has(BlockSection::kSecondWord) ? in_.Read<Flags<LateBlockSection>>()
                                            : Flags<LateBlockSection>());
  }

  // Means something only after Read(); without a code page section it stays at kAnsiCodePage.
  uint32_t CodePage() const { return codePage_; }

 private:
  bool Has(BlockSection section) const { return header_.sections.Has(section); }

  void ReadCountedInHeader() {
    ReadList(in_, header_.runs, block_.runs);
    ReadList(in_, header_.fonts, block_.fonts);
    ReadList(in_, header_.paragraphs, block_.paragraphs);
    ReadList(in_, header_.paraFormats, block_.paraFormats);
    ReadList(in_, header_.objects, block_.objects, &HostObject::ReadInline);
    ReadList(in_, header_.plainTables, block_.tables);
    ReadList(in_, header_.cellFormats, block_.cellFormats);
    ReadList(in_, header_.records, block_.records);
  }

  void ReadFormatExtensions() {
    // The flags are kept in the block because its lists alone don't tell whether the extensions
    // were stored; the writer goes by them.
    HostBlockExtensions& has = block_.extensions;
    has.fonts = Has(BlockSection::kFontExtensions);
    has.numbering = Has(BlockSection::kNumbering);
    has.runs = Has(BlockSection::kRunExtensions);
    has.paragraphs = Has(BlockSection::kParagraphExtensions);

    if (has.fonts) CompleteEach(in_, block_.fonts);
    // Lies between the font extensions and the numbering, so it can't be moved out of this
    // sequence.
    if (Has(BlockSection::kCodePage)) FieldReader{in_}(Unused{16}, codePage_);
    if (has.numbering) {
      for (HostParaFormatEx& format : block_.paraFormats) format.numbering = HostParaNumbering::Read(in_);
    }
    if (has.runs) CompleteEach(in_, block_.runs);
    if (has.paragraphs) CompleteEach(in_, block_.paragraphs);
  }

  void ReadPositioned() {
    using enum BlockSection;
    if (Has(kFurtherTables)) ReadCountedList(in_, block_.tables);
    if (Has(kAnchoredObjects)) ReadCountedList(in_, block_.anchoredObjects, &HostObject::ReadAnchored);
    if (Has(kSections)) ReadCountedList(in_, block_.sections);
    if (Has(kStrings)) block_.strings = HostStringList::Read(in_, in_.U16());
    if (Has(kObjectSizes)) CompleteEach(in_, block_.objects, &HostObject::ReadSizeEntry);
    if (Has(kCellFormatExtensions)) CompleteEach(in_, block_.cellFormats);
    // Marks where the tables with cell extensions begin, so it must be taken after the plain and
    // further tables and before those of the next section. With two plain tables and one further
    // table it is 3.
    firstCellTable_ = block_.tables.size();
    if (Has(kCellTables)) ReadCountedList(in_, block_.tables);
    if (Has(kNamedRanges)) ReadCountedList(in_, block_.namedRanges);
    if (Has(kPermissions)) ReadCountedList(in_, block_.permissions);
    if (Has(kRevisions)) ReadCountedList(in_, block_.revisions);
  }

  void ReadLate(Flags<LateBlockSection> late) {
    using enum LateBlockSection;
    if (late.Has(kCellExtensions)) {
      // Only the tables from the kCellTables section have extensions for their cells; the earlier
      // ones are left out.
      for (HostTable& table : std::span(block_.tables).subspan(firstCellTable_))
        CompleteEach(in_, table.cells);
    }
    if (late.Has(kFurtherRecords)) {
      // These records are read and dropped, but they have to be read so that the bookmarks behind
      // them are found.
      std::vector<HostRecord> hostsOwn;
      ReadCountedList(in_, hostsOwn);
    }
    if (late.Has(kBookmarks)) ReadCountedList(in_, block_.bookmarks);
    block_.extensions.tabLeaders = late.Has(kTabLeaders);
    if (late.Has(kTabLeaders)) CompleteEach(in_, block_.paraFormats, &HostParaFormatEx::ReadLeaders);
    if (late.Has(kFieldRecords)) ReadCountedList(in_, block_.fieldRecords);
  }

  ByteReader in_;
  HostTextBlock& block_;
  BlockHeader header_;
  uint32_t codePage_ = kAnsiCodePage;
  size_t firstCellTable_ = 0;
};

/// The records count characters while 8-bit text is counted in bytes, so the paragraphs say how long it must
/// get.
std::u16string ConvertNarrowText(ByteView bytes, uint32_t codePage, const BlockParagraph& lastParagraph) {
  // Resolved to the real code page first, so that a system whose ANSI code page is the Western one
  // takes the direct route below.
  if (codePage == kAnsiCodePage) codePage = platform::AnsiCodePage();
  std::u16string text;
  if (codePage == kWesternCodePage) {
    // Each byte gives one character, so the length of the text is the number of bytes.
    for (const uint8_t byte : bytes) text += Cp1252ToUnicode(byte);
    return text;
  }
  auto converted = BytesToWString(bytes, codePage);
  // A code page that can't be converted gets a second try with the ANSI one. If that fails too,
  // the text stays empty and normally fails the length check.
  if (!converted) converted = BytesToWString(bytes, kAnsiCodePage);
  if (converted) text = *std::move(converted);
  // The last paragraph also counts the final NUL, which is not in the text yet: 10 converted
  // characters need a last position of 11.
  if (text.size() + 1 != lastParagraph.last) ThrowError(ErrorCode::kFailure);
  return text;
}

void RequireSound(bool condition) {
  if (!condition) ThrowError(ErrorCode::kCorrupt);
}

// Positions count from 1, and the limit is the length of the text with its NUL. Runs and
// paragraphs must each be in ascending order without overlap; gaps are accepted.
void CheckRunsAndParagraphs(const HostTextBlock& block, size_t limit) {
  uint32_t next = 1;
  for (const BlockRun& run : block.runs) {
    // End() is one past the run, hence the limit plus one: in a text of 10, a run may end at 11.
    RequireSound(run.first >= next && run.End() <= limit + 1);
    next = run.End();
  }
  next = 1;
  for (const BlockParagraph& paragraph : block.paragraphs) {
    // A paragraph may be empty, with its last position one before its first, such as first 5 and
    // last 4.
    RequireSound(paragraph.first >= next && paragraph.first <= paragraph.last + 1 && paragraph.last <= limit);
    // Formats are numbered from 1, so 0 is refused here and does not stand for "none".
    RequireSound(paragraph.format >= 1 && paragraph.format <= block.paraFormats.size());
    next = paragraph.last + 1;
  }
}

// Needs the text with its final NUL, since the limit for all positions is taken from its size.
void CheckBlock(const HostTextBlock& block) {
  const size_t limit = block.text.size();
  const auto checkStretch = [&](const auto& stretch) {
    RequireSound(stretch.first <= limit + 1 && stretch.last <= limit);
  };
  const auto checkRange = [&](const auto& range) {
    RequireSound(range.start <= limit && range.end <= limit);
  };

  CheckRunsAndParagraphs(block, limit);
  for (const HostTable& table : block.tables) {
    for (const HostCellRecord& cell : table.cells) {
      checkStretch(cell);
      // Counted from 1 as well, so a cell in a block without cell formats is refused.
      RequireSound(cell.format >= 1 && cell.format <= block.cellFormats.size());
    }
  }
  std::ranges::for_each(block.sections, checkStretch);
  std::ranges::for_each(block.namedRanges, checkRange);
  std::ranges::for_each(block.permissions, checkRange);
  std::ranges::for_each(block.revisions, checkRange);
  std::ranges::for_each(block.fieldRecords, checkRange);
  for (const HostBookmarkRecord& bookmark : block.bookmarks) RequireSound(bookmark.position <= limit);
  for (const HostObject& object : block.anchoredObjects) RequireSound(object.header.anchor <= limit);
}

}  // namespace

HostTextBlock HostTextBlock::Read(ByteReader& in) {
  const size_t length = in.U16();
  const bool isWide = in.U16() == kUtf16Text;
  const size_t unitSize = isWide ? sizeof(char16_t) : sizeof(char);
  // The bytes are only set aside here. Narrow text can't be converted until the sections have told
  // its code page and the end of the last paragraph.
  const ByteView stored = in.Take(length * unitSize);
  // Passes over the terminating NUL, which the length leaves out: 5 wide characters take 10 bytes
  // and 2 more for the NUL.
  in.Skip(unitSize);

  HostTextBlock block;
  // The size word confines the reader to this block, and the outer reader then stands behind it
  // even if some of the sections' bytes were not read.
  BlockSectionReader reader(in.Take(in.U32()), block);
  reader.Read();
  // Reserved with room for the NUL, which would otherwise double the memory of every block's text.
  block.text.reserve(size_t{length} + 1);
  block.text += isWide ? ByteReader(stored).Text(length)
                       : ConvertNarrowText(stored, reader.CodePage(), block.paragraphs.back());
  block.text += host_char::kEndOfText;
  CheckBlock(block);
  return block;
}

}  // namespace nq

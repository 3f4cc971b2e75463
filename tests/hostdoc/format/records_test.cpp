// The stored form of single records. A round trip cannot see a field that both directions misplace, so these
// look at the bytes.
#include <gmock/gmock.h>

#include "hostdoc/format/document_view.h"
#include "hostdoc/format/object_payloads.h"
#include "support/errors.h"

namespace nq {
namespace {

using test::ErrorOf;

// Base is deduced on its own from the member pointer, so a writer that Record inherits can be
// passed as well; with Record alone, the two arguments would ask for different types. Without a
// second argument it falls back to Record::Write.
template <class Record, class Base = Record>
Bytes Stored(const Record& record, void (Base::*write)(ByteWriter&) const = &Record::Write) {
  Bytes bytes;
  ByteWriter out(bytes);
  (record.*write)(out);
  return bytes;
}

// The offsets are byte positions and may be odd, as the 21 used below.
uint16_t U16At(ByteView bytes, size_t offset) { return ByteReader(bytes).At(offset).U16(); }
uint32_t U32At(ByteView bytes, size_t offset) { return ByteReader(bytes).At(offset).U32(); }

/// A record of this size in which the 16-bit words at these offsets have these values, and all other bytes
/// are 0.
Bytes Words(size_t size, std::initializer_list<std::pair<size_t, uint16_t>> words) {
  Bytes bytes(size);
  // The words are patched in list order and the low byte comes first, so a later word may
  // overwrite the high byte of an earlier one. That is how single bytes are given: {10, 10}, {11,
  // 12} leaves the bytes 10, 12, 0. Such pairs must stay in ascending order.
  for (const auto& [offset, value] : words) ByteWriter(bytes).Patch(offset, value);
  return bytes;
}

TEST(HostRecords, RunsAndParagraphsStandAtTheirOffsets) {
  // Nearly every member has a number of its own, so two swapped fields change the bytes. The 7 is
  // the one stored twice: as a single byte at 15 of the record, since the 6 follows at 16, and
  // again at the start of the extension. The 10, 11 and 12 of the nested field part are in the
  // extension alone.
  const BlockRun run{2, 3, 1, 4, Color{5}, Color{6}, 7, 8, {9, {}, HostFieldKind::kStored, {}, 10, 11, 12}};
  EXPECT_EQ(Stored(run), Words(20, {{0, 1}, {2, 2}, {4, 3}, {6, 4}, {8, 5}, {12, 9}, {15, 7}, {16, 6}}));
  EXPECT_EQ(Stored(run, &BlockRun::WriteExtension), Words(18, {{0, 7}, {4, 8}, {6, 11}, {10, 10}, {11, 12}}));

  const HostParaNumbering list{HostNumberingKind::kDecimal,
                               2,
                               HostNumberingFlag::kRestart,
                               4,
                               5,
                               6,
                               7,
                               8,
                               9,
                               10,
                               11,
                               12,
                               13,
                               Color{14},
                               Color{15}};
  // Storage order is not member order: the 7 is a byte at 4, ahead of the restart flag at 5, and
  // the 13 precedes the 12.
  EXPECT_EQ(Stored(list), Words(32, {{0, 3},
                                     {2, 2},
                                     {4, 7},
                                     {5, 1},
                                     {7, 4},
                                     {9, 5},
                                     {11, 6},
                                     {13, 8},
                                     {14, 9},
                                     {16, 10},
                                     {18, 11},
                                     {20, 13},
                                     {22, 12},
                                     {24, 14},
                                     {28, 15}}));

  HostParaFormatEx format;
  format.flags = HostParaFlag::kKeepNext;
  format.alignment = HostAlignment::kCenter;
  format.lineSpacing = 240;
  format.lineSpacingInTwips = true;
  const Bytes stored = Stored(format);
  // An assertion rather than an expectation, because the reads below need these bytes to be there.
  ASSERT_EQ(stored.size(), 62u);
  EXPECT_EQ(U16At(stored, 0), 0x8008);
  // The top bit says that the spacing is in twips, and the rest is the value: 240 becomes 0x80F0.
  EXPECT_EQ(U16At(stored, 12), 0x8000 | 240);
  EXPECT_EQ(U16At(stored, 14), 0x0220);
  EXPECT_EQ(U16At(stored, 21), 0x7FFF);
}

TEST(HostRecords, RangesAndCellsStandAtTheirOffsets) {
  // The kind decides more than its own word: a named range also gets 0xFF at 10 and 0x3C at 14,
  // which stay 0 for a permission.
  EXPECT_EQ(Stored(HostRangeRecord{1, 2, HostRangeKind::kNamed, 3}),
            Words(37, {{0, 1}, {4, 2}, {8, 1}, {10, 0xFF}, {14, 0x3C}, {19, 3}}));
  EXPECT_EQ(Stored(HostRangeRecord{1, 2, HostRangeKind::kPermission, 3}),
            Words(37, {{0, 1}, {4, 2}, {8, 10}, {19, 3}}));
  EXPECT_EQ(Stored(HostRevisionRecord{1, 2, HostRevisionKind::kDeletion, 3, 4}),
            Words(45, {{0, 1}, {4, 2}, {10, 10}, {17, 3}, {19, 4}, {27, 0x2000}}));
  EXPECT_EQ(Stored(HostBookmarkRecord{1, HostBookmarkFlag::kTocTarget, 2}),
            Words(32, {{0, 1}, {6, 0x100}, {14, 2}}));
  EXPECT_EQ(Stored(HostFieldRecord{1, 2, 3, 4, 5, HostTocFlag::kHyperlinks, 6}),
            Words(49, {{0, 1}, {4, 2}, {14, 0x3C}, {21, 3}, {23, 4}, {24, 5}, {25, 1}, {27, 6}}));
  EXPECT_EQ(Stored(HostTable{1, 1, {{2, 3, 4, 5, 6, HostMergeFlag::kContinuesAbove, {}, 7}}}),
            Words(30, {{0, 1}, {2, 1}, {12, 2}, {14, 3}, {16, 4}, {20, 5}, {24, 6}, {26, 2}, {28, 7}}));
  EXPECT_EQ(Stored(HostCellFormat{}).size(), 28u);
  // A default format is not all zeros here, so a writer that leaves out defaults would not pass.
  EXPECT_EQ(Stored(HostCellFormat{}, &HostCellFormat::WriteExtension),
            Words(52, {{6, 0x4000}, {10, 0x4000}, {14, 0x4000}, {18, 0x4000}}));
}

TEST(HostRecords, StyleStandsAtItsOffsets) {
  HostStyleRecord style;
  style.name = u"A";
  style.builtin = 19;
  style.next = 5;
  style.raise = 6;
  style.paragraph.outline = 7;
  style.paragraph.tabs[0].leader = HostTabLeader::kDot;
  style.paragraph.tabs[1].leader = HostTabLeader::kHyphen;
  Bytes stored = Stored(style);
  // The 278 at 0 is the size of the whole record: the name starts at 274 and takes 4 bytes with
  // its NUL, which is the 4 at 246. The word at 260 holds the outline 7 in its low byte and the
  // two tab leaders in the other, half a byte each.
  for (const auto& [offset, value] : std::initializer_list<std::pair<size_t, int>>{{0, 278},
                                                                                   {4, 1},
                                                                                   {6, 3},
                                                                                   {140, 6},
                                                                                   {162, 100},
                                                                                   {212, 1},
                                                                                   {244, 5},
                                                                                   {246, 4},
                                                                                   {256, 19},
                                                                                   {260, 0x3107},
                                                                                   {274, 'A'}}) {
    EXPECT_EQ(U16At(stored, offset), value) << offset;
  }

  // It captures the bytes by reference and starts a new reader on each call, so every later change
  // to them is seen from the start of the record.
  const auto read = [&] {
    ByteReader in(stored);
    return HostStyleRecord::Read(in);
  };
  EXPECT_EQ(read(), style);
  // This overwrites the NUL that ends the name, at 274 + 2.
  stored[276] = 'B';
  EXPECT_EQ(ErrorOf(read), ErrorCode::kCorrupt);
  // A name of 6 bytes would end at 280, beyond the 278 of the record, which is a different error
  // from a missing NUL.
  stored[246] = 6;
  EXPECT_EQ(ErrorOf(read), ErrorCode::kFailure);
}

TEST(HostRecords, ValueBeyondItsFieldFailsInsteadOfWrapping) {
  BlockRun run;
  // The first id that does not fit in 16 bits; cut down to them it would become 0.
  run.field.id = 0x10000;
  EXPECT_EQ(ErrorOf([&] { Stored(run); }), ErrorCode::kFailure);
}

TEST(HostRecords, UnknownNumberingKindKeepsOnlyTheColours) {
  // Kind 9 is not a known one. The 3 at 2 is a list setting that has to go with it, while the
  // colours at 24 and 28 apply without a list.
  const Bytes stored = Words(32, {{0, 9}, {2, 3}, {24, 1}, {28, 2}});
  ByteReader in(stored);
  // The extra parentheses keep the macro from splitting the braced list at its comma.
  EXPECT_EQ(HostParaNumbering::Read(in),
            (HostParaNumbering{.borderColor = Color{1}, .shadingColor = Color{2}}));
}

TEST(HostObjects, HeadsStandAtTheirOffsets) {
  HostObject object;
  // The width of 40000 is chosen to exceed a signed 16-bit field. The forms with a narrow field
  // store 32767 in its place; those with a 32-bit field store it in full.
  object.header = {HostObjectKind::kChart,  HostWrap::kSquare, 1,  2,  3, 40000, 5, 6, 7,
                   HostObjectFlag::kNoMove, {8, 9, 10, 11},    12, 13, 14};
  EXPECT_EQ(Stored(object, &HostObject::WriteInline),
            Words(20, {{0, 0x8009}, {4, 0x100}, {6, 6}, {8, 7}, {10, 32767}, {12, 5}}));
  EXPECT_EQ(Stored(object, &HostObject::WriteSizeEntry),
            Words(42, {{8, 12}, {10, 14}, {12, 40000}, {16, 5}}));
  EXPECT_EQ(Stored(object, &HostObject::WriteAnchored), Words(60, {{4, 0x8009},
                                                                   {6, 3},
                                                                   {8, 1},
                                                                   {10, 2},
                                                                   {14, 3},
                                                                   {18, 40000},
                                                                   {22, 5},
                                                                   {26, 6},
                                                                   {28, 7},
                                                                   {30, 0x100},
                                                                   {32, 8},
                                                                   {34, 9},
                                                                   {36, 10},
                                                                   {38, 11},
                                                                   {44, 12},
                                                                   {46, 13},
                                                                   {50, 14}}));
  object.pageObjectName = u"N";
  Bytes page = Stored(object, &HostObject::WritePageObject);
  // The 84 bytes are 36 of record and 48 of extension. The narrow width at 14 is limited to 32767,
  // and the extension repeats the size in full at 54. The 2 at 44 counts the characters of the
  // name with its NUL, which fill 80 to 84.
  EXPECT_EQ(page,
            Words(84, {{0, 48},  {4, 0x8009}, {6, 3},   {8, 2},   {10, 3},     {14, 32767}, {16, 5},
                       {18, 6},  {20, 0x100}, {22, 48}, {26, 7},  {28, 8},     {30, 9},     {32, 10},
                       {34, 11}, {44, 2},     {48, 13}, {52, 14}, {54, 40000}, {58, 5},     {80, 'N'}}));

  const auto read = [&] {
    ByteReader in(page);
    return HostObject::ReadPageObject(in);
  };
  // Only the extension has 40000, so it must win over the limited 32767 of the record.
  EXPECT_EQ(read().header.width, 40000);
  EXPECT_EQ(read().pageObjectName, u"N");
  // Three characters from 80 on would end at 86, past the 84 bytes.
  page[44] = 3;  // a name longer than the extension
  EXPECT_EQ(ErrorOf(read), ErrorCode::kCorrupt);
  page[0] = 49;  // an extension longer than the record
  EXPECT_EQ(ErrorOf(read), ErrorCode::kCorrupt);
}

TEST(HostObjects, LinkKeepsCharactersBeyondTheCodePage) {
  HostPicturePart picture;
  // U+4E2D has no place in a Western code page, so a link kept only in narrow form would come back
  // changed.
  picture.link = u"a\u4E2Db";
  Bytes stored;
  ByteWriter out(stored);
  picture.WriteHead(out, 0);
  // With 0 as the second argument the size at 4 covers just what was written here.
  EXPECT_EQ(U32At(stored, 4), stored.size());
  EXPECT_EQ(HostPicturePart::Read(stored).link, picture.link);
}

TEST(HostObjects, OleItemMayExceed64KiB) {
  Bytes storage(70000);
  // A period of 251 does not divide 65536, so data taken from 64 KiB too early or too late
  // differs: byte 65536 is 25, not 0.
  for (size_t i = 0; i < storage.size(); ++i) storage[i] = static_cast<uint8_t>(i % 251);
  Bytes stored = Stored(HostOleItem{5, storage, 96, 48});
  ASSERT_EQ(stored.size(), storage.size() + 58);
  EXPECT_EQ(Bytes(stored.begin() + 20, stored.begin() + 38),
            Words(18, {{0, 0x100}, {4, 5}, {8, 1}, {14, 1}}));
  const std::optional<HostOleItem> read = HostOleItem::Read(stored);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->number, 5u);
  EXPECT_TRUE(ToBytes(read->storage) == storage);
  // A damaged opening gives an empty optional, not an exception.
  stored[10] = 'X';
  EXPECT_FALSE(HostOleItem::Read(stored));
}

TEST(HostDocData, OverlongTitleIsCutBetweenCharacters) {
  CDocData data;
  // The defaults are a Letter page in twips, 1440 to the inch: 12240 by 15840, with side margins
  // of 1800 and the others 1440.
  EXPECT_EQ(
      Stored(data),
      Words(48,
            {{0, 48}, {4, 12240}, {8, 15840}, {12, 1800}, {14, 1440}, {16, 1800}, {18, 1440}, {22, 0x8000}}));
  // The surrogate pair takes the places 32765 and 32766. The cut must drop both halves, so 32765
  // letters remain, and the path stored after the title must still be found.
  data.title = std::u16string(32765, u'a') + u"\U0001F600 and more";
  data.path = u"p";
  const auto read = CDocData::Read(Stored(data));
  EXPECT_EQ(read->title, std::u16string(32765, u'a'));
  EXPECT_EQ(read->path, u"p");
}

TEST(HostSections, EmptyHeaderBlockHasOnlyFontExtensions) {
  const Bytes stored = Stored(MakeEmptyHeaderFooterBlock());
  // The 236 at offset 6 counts what follows that 32-bit word: 6 + 4 + 236 = 246.
  ASSERT_EQ(stored.size(), 246u);
  EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 28),
            Words(28, {{2, 2}, {6, 236}, {10, 1}, {12, 1}, {14, 1}, {16, 1}, {26, 1}}));
  EXPECT_EQ(Bytes(stored.begin() + 28, stored.begin() + 48),
            Words(20, {{0, 1}, {2, 1}, {10, 0x4000}, {18, 0x5000}}));
  EXPECT_EQ(U16At(stored, 48), 0xFFF6);
  EXPECT_EQ(Bytes(stored.begin() + 98, stored.begin() + 104), Words(6, {{0, 1}, {2, 1}, {4, 1}}));
  ByteReader in(stored);
  EXPECT_EQ(HostTextBlock::Read(in).paraFormats[0].tabs[13].position, 14 * 1134);
}

TEST(HostSections, ShortRecordGetsDefaultsAndOverrunFails) {
  // The record ends right after the page width at 22, so whatever would follow has to come from
  // defaults. The left margin then reads as -1, not 0.
  Bytes stored = Words(26, {{0, 26}, {4, 26}, {22, 5000}});
  const auto read = [&] {
    ByteReader in(stored);
    return HostSectionEntry::Read(in);
  };
  EXPECT_EQ(read().pageWidth, 5000u);
  EXPECT_EQ(read().margins.left, -1);
  EXPECT_EQ(read().columns.count, 1);
  EXPECT_TRUE(read().flags.Has(HostSectionFlag::kEqualColumns));
  stored[8] = 1;  // a header that is not there
  EXPECT_EQ(ErrorOf(read), ErrorCode::kFailure);
}

TEST(HostBlocks, NarrowTextIsConvertedByItsCodePage) {
  const auto read = [](std::string_view text, uint32_t codePage, uint16_t characters) {
    HostTextBlock block = MakeEmptyHeaderFooterBlock();
    // Positions count converted characters, not bytes, and the last one is that of the mark after
    // them.
    block.paragraphs[0].last = characters + 1u;
    const Bytes wide = Stored(block);
    Bytes stored;
    ByteWriter out(stored);
    out.Write(static_cast<uint16_t>(text.size()), uint16_t{1});
    out.Raw(AsBytes(text));
    out.U8(0);
    const size_t header = stored.size();
    // The first 6 bytes of the wide block are its count, its character width and the NUL of its
    // empty text. They are replaced by the narrow versions above, and the rest is taken over.
    out.Raw(ByteView(wide).subspan(6));
    out.Zeros(16);
    out.U32(codePage);
    // The 16 zeros and the code page add 20 bytes to the 236. The word at header + 20, which is 1
    // in the wide block, gets a second bit that announces them.
    out.Patch(header, uint32_t{236 + 20});
    out.Patch(header + 20, uint16_t{0x0003});
    ByteReader in(stored);
    const HostTextBlock converted = HostTextBlock::Read(in);
    return converted.text.substr(0, converted.Length());
  };
  EXPECT_EQ(read("a\x80", 1252, 2), u"a\u20AC");
  EXPECT_EQ(read("a\x82\xA0", 932, 2), u"a\u3042");
  // An unknown code page is no error for plain ASCII.
  EXPECT_EQ(read("ab", 12345, 2), u"ab");
  // The three bytes are only two characters in code page 932, so a paragraph that claims three
  // runs past the text.
  EXPECT_EQ(ErrorOf([&] { read("a\x82\xA0", 932, 3); }), ErrorCode::kFailure);
}

}  // namespace
}  // namespace nq

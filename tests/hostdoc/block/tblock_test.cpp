/*
 * Tests editing a text block in place and writing whole documents that HostDocumentView reads
 * back. FullBlock builds a block with many kinds of position-bearing record, shifted by a lead
 * text, so an edited block can be compared with one built for the same text from the start. The
 * Assembly tests feed such blocks to BuildHostDocument, then read the bytes whole, shortened, or
 * with one record damaged. Characters count from 1, as do the font and format numbers.
 */
#include "hostdoc/block/tblock.h"

#include <gmock/gmock.h>

#include "hostdoc/block/assembly.h"
#include "hostdoc/format/document_view.h"
#include "support/errors.h"

namespace nq {
namespace {

using test::ErrorOf;

// The tests use the first payload byte as a tag that tells one object from another.
HostObject ObjectOf(Bytes payload) {
  HostObject object;
  object.header.width = 10;
  object.header.height = 20;
  object.payload = SharedBytes(std::move(payload));
  return object;
}

/// Two paragraphs with one record of every kind around the second one, which `lead` precedes in the first.
std::shared_ptr<TBlock> FullBlock(const std::u16string& lead = u"") {
  // Every position behind the first character is written as n plus its place in the block without
  // a lead.
  const auto n = static_cast<uint32_t>(lead.size());
  auto block = std::make_shared<TBlock>();
  // Without a lead, a is character 1, the paragraph marks are 2 and 5, b and c are 3 and 4, and
  // the closing null is 6. The null has a paragraph of its own but no run.
  block->text = u"a" + lead + u"\nbc\n" + u'\0';
  block->fonts.resize(2);
  block->fonts[1].SetFaceName(u"\u660E\u671D");
  block->runs = {{.first = 1, .length = n + 2, .font = 1, .field = {}},
                 {.first = n + 3, .length = 3, .font = 2, .language = 1033, .field = {}}};
  block->runs[1].field.id = 1;
  block->runs[1].field.kind = HostFieldKind::kInternalLink;
  block->records = {{1, HostFieldKind::kInternalLink, 7, {1, 2}}};
  block->paraFormats.resize(1);
  block->paraFormats[0].tabs[0] = {HostTabLeader::kDot, HostTabKind::kRight, 500};
  block->paraFormats[0].numbering.kind = HostNumberingKind::kBullet;
  block->paragraphs = {{1, n + 2, 1, 4}, {n + 3, n + 5, 1, 0}, {n + 6, n + 6, 1, 0}};
  const uint32_t name = block->strings.Add(u"name");
  block->cellFormats.emplace_back().borderColors.top = Color::kWhite;
  block->tables = {{1, 1, {{n + 3, n + 5, -10, 900, 1, {}, HostCellType::kFormula, name, name, 0}}}};
  block->sections = {{1, 1, n + 2}, {2, n + 3, n + 6}};
  // Ranges hold offsets between characters: start is the number of characters in front, end the
  // number of the last one inside. From n + 2 to n + 4 covers b and c.
  block->namedRanges = {{n + 2, n + 4, HostRangeKind::kNamed, name}};
  block->permissions = {{0, n + 4, HostRangeKind::kPermission, name}};
  block->revisions = {{n + 2, n + 4, HostRevisionKind::kInsertion, name, 99}};
  block->bookmarks = {{n + 3, {}, name}};
  block->fieldRecords = {{n + 2, n + 5, 1, 1, 3, {}, name}};
  block->anchoredObjects = {ObjectOf({3})};
  block->anchoredObjects[0].header.anchor = n + 3;
  return block;
}

void ExpectSameRecords(const HostTextBlock& actual, const HostTextBlock& expected) {
  // The tuple holds references, so both blocks must outlive the comparison. The objects list is
  // not part of it, because a block edited with InsertObject has an object that the block built
  // from text lacks.
  const auto lists = [](const HostTextBlock& b) {
    return std::tie(b.text, b.runs, b.paragraphs, b.paraFormats, b.records, b.tables, b.cellFormats,
                    b.sections, b.namedRanges, b.permissions, b.revisions, b.bookmarks, b.fieldRecords,
                    b.strings, b.anchoredObjects.at(0).header);
  };
  EXPECT_EQ(lists(actual), lists(expected));
  // This has to stop the function on a mismatch, since back() on an empty list is undefined.
  ASSERT_EQ(actual.fonts.size(), expected.fonts.size());
  EXPECT_EQ(actual.fonts.back(), expected.fonts.back());
}

TEST(TBlock, InsertedObjectMovesEveryRecordBehindIt) {
  const auto block = FullBlock();
  // The object stands in the text as the character \x01, so the result matches a block built with
  // that lead.
  block->InsertObject(2, ObjectOf({1}));
  ExpectSameRecords(*block, *FullBlock(u"\x01"));
}

TEST(TBlock, DeletedCharacterMovesEveryRecordBehindIt) {
  const auto block = FullBlock(u"x");
  EXPECT_TRUE(block->DeleteCharacter(2));
  // After the first call the paragraph mark has moved to position 2. Deleting it is refused and
  // must leave the block unchanged, which the comparison below also covers.
  EXPECT_FALSE(block->DeleteCharacter(2)) << "a paragraph mark";
  ExpectSameRecords(*block, *FullBlock());
}

TEST(TBlock, ObjectRecordsStayInTheOrderOfTheirCharacters) {
  // The placeholders at 2 and 3 are filled in reverse, yet the object at 2 has to come first in
  // the list. Position 2 holds no placeholder after that, so another try fails.
  const auto block = FullBlock(u"\xFDD0\xFDD0");
  block->ReplacePlaceholder(3, ObjectOf({3}));
  block->ReplacePlaceholder(2, ObjectOf({2}));
  EXPECT_EQ(block->objects.at(0).payload.View()[0], 2);
  EXPECT_EQ(ErrorOf([&] { block->ReplacePlaceholder(2, {}); }), ErrorCode::kFailure);
}

TEST(TBlock, ObjectAfterAFieldDoesNotJoinIt) {
  const auto block = FullBlock();
  // A position past the end is brought back to 6, in front of the closing null. The run before it
  // belongs to a field, so the object gets a run of its own without one.
  block->InsertObject(100, ObjectOf({}));
  EXPECT_EQ(block->runs.back().first, 6u);
  EXPECT_EQ(block->runs.back().field, HostRunField());
}

TEST(TBlock, EmptiedRunTakesItsFieldFontAndRangesAlong) {
  const auto block = FullBlock(u"xy");
  // Font 1 is now a font that only the middle run uses, and the two fonts of the block move up to
  // 2 and 3.
  block->fonts.insert(block->fonts.begin(), HostFontRecord{.height = 5});
  block->runs = {
      {1, 1, 2, 0, {}, {}, 0, 0, {}}, {2, 1, 1, 0, {}, {}, 0, 0, {}}, {3, 5, 2, 0, {}, {}, 0, 0, {}}};
  block->runs[1].field.id = 1;
  // Offsets 1 to 2 cover character 2 alone, so the revision is left with nothing when that
  // character goes.
  block->revisions[0] = {1, 2};
  block->DeleteCharacter(2);
  // With the middle run gone its neighbours look alike and join, 1 + 5 = 6 characters. Font 1 is
  // dropped as well, so their font number falls from 2 to 1.
  EXPECT_THAT(block->runs, testing::ElementsAre(BlockRun{1, 6, 1, 0, {}, {}, 0, 0, {}}));
  EXPECT_EQ(block->fonts[0].height, 0);
  EXPECT_TRUE(block->records.empty());
  EXPECT_TRUE(block->revisions.empty());
}

TEST(TBlock, OnlyRunStaysWhenItsOnlyCharacterGoes) {
  auto block = std::make_shared<TBlock>();
  // The cast limits the assignment to the base part of the TBlock.
  static_cast<HostTextBlock&>(*block) = MakeEmptyHeaderFooterBlock();
  block->text.insert(0, 1, host_char::kPlaceholder);
  block->runs[0].length = 1;
  block->paragraphs[0].last = 2;
  block->DeleteCharacter(block->FindNextObjectPlaceholder(0));
  // The block's only run is now empty but must stay, or the block could not be written and read
  // back as an empty one.
  EXPECT_EQ(HostDocumentView::Read(BuildHostDocument({block}, {})).blocks.At(0)->Length(), 0u);
}

Bytes FullDocument() {
  CDocData data;
  data.title = u"Title";
  data.styles.emplace_back().name = u"Style";
  data.ranges = {{1, 7, HostRangeKind::kNamed, data.strings.Add(u"range")}};
  HostSection section;
  section.columns = {2, 15, 0, {100, 200}, {50}};
  section.pageBorders.emplace().widths.top = 20;
  section.blocks[HeaderSlot::kFooter] = FullBlock(u"footer");
  section.blocks[HeaderSlot::kEvenFooter] = FullBlock(u"even");
  section.slots[HeaderSlot::kEvenHeader].link = 2;
  section.slots[HeaderSlot::kFirstHeader].sameAsPrevious = true;
  section.slots[HeaderSlot::kFooter].pageObjects = {ObjectOf({4})};
  section.slots[HeaderSlot::kEvenFooter].pageObjects = {ObjectOf({5})};
  const auto second = FullBlock();
  // Makes the second block differ from the first, so a mix-up of the two shows in the text, the
  // positions and the payload.
  second->InsertObject(2, ObjectOf({6}));
  return BuildHostDocument({FullBlock(), second}, data, {&section, 1});
}

TEST(Assembly, DocumentReadsBackAsItWasBuilt) {
  const Bytes image = FullDocument();
  // The opening bytes are compared literally. A layout change made alike in the writer and the
  // reader would pass all the checks below.
  EXPECT_EQ(Bytes(image.begin(), image.begin() + 14),
            (Bytes{0x08, 0x07, 2, 0, 14, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  const auto document = HostDocumentView::Read(image);
  ExpectSameRecords(*document.blocks.At(0), *FullBlock());
  ExpectSameRecords(*document.blocks.At(1), *FullBlock(u"\x01"));
  // The first block counts for 5 characters, as its closing null is left out of the story.
  EXPECT_EQ(document.blocks.At(1)->storyOffset, 5u);
  EXPECT_EQ(document.blocks.At(1)->objects.at(0).payload.View()[0], 6);
  EXPECT_EQ(document.blocks.At(1)->FindBlockRecord(1, HostFieldKind::kInternalLink)->value, 7u);
  EXPECT_EQ(document.docData->styles.at(0).name, u"Style");
  EXPECT_EQ(document.docData->strings.Get(document.docData->ranges.at(0).name), u"range");

  const HostSectionEntry& section = document.sections.at(0);
  EXPECT_EQ(section.columns.widths, (std::vector<uint32_t>{100, 200}));
  EXPECT_EQ(section.pageBorders->widths.top, 20);
  ExpectSameRecords(*section.stories[HeaderSlot::kFooter].At(0), *FullBlock(u"footer"));
  ExpectSameRecords(*section.stories[HeaderSlot::kEvenFooter].At(0), *FullBlock(u"even"));
  EXPECT_EQ(section.slots[HeaderSlot::kEvenHeader].link, 2u);
  EXPECT_TRUE(section.slots[HeaderSlot::kFirstHeader].sameAsPrevious);
  EXPECT_EQ(section.slots[HeaderSlot::kEvenFooter].pageObjects.at(0).payload.View()[0], 5);
}

TEST(Assembly, EveryShortenedDocumentIsRefused) {
  const Bytes image = FullDocument();
  // Tries every length short of the full one. Up to 14 bytes there is nothing behind the opening
  // bytes, which gives a different error from a document that breaks off later.
  for (size_t size = 0; size < image.size(); ++size) {
    EXPECT_EQ(ErrorOf([&] { HostDocumentView::Read(ByteView(image).first(size)); }),
              size < 15 ? ErrorCode::kInvalidInput : ErrorCode::kCorrupt)
        << size;
  }
}

TEST(Assembly, RecordsThatDisagreeWithTheirBlockAreRefused) {
  using Damage = void (*)(TBlock&);
  const auto errorAfter = [](Damage damage) {
    // Each damage gets a fresh block, so one case cannot hide another.
    const auto block = FullBlock();
    damage(*block);
    return ErrorOf([&] { HostDocumentView::Read(BuildHostDocument({block}, {})); });
  };
  // The values are just outside what the block allows: positions go from 1 to 6, there is one
  // paragraph format, and a cell's format may not be 0. The third case makes the second paragraph
  // overlap the first.
  const Damage damages[] = {
      [](TBlock& b) { b.runs[1].length = 9; },
      [](TBlock& b) { b.runs[0].first = 0; },
      [](TBlock& b) { b.paragraphs[1].first = 1; },
      [](TBlock& b) { b.paragraphs[1].format = 2; },
      [](TBlock& b) { b.tables[0].cells[0].format = 0; },
      [](TBlock& b) { b.tables[0].cells[0].last = 9; },
      [](TBlock& b) { b.revisions[0].end = 9; },
      [](TBlock& b) { b.bookmarks[0].position = 9; },
  };
  // The loop variable must be a reference, because the index in the message is worked out from its
  // address.
  for (const Damage& damage : damages)
    EXPECT_EQ(errorAfter(damage), ErrorCode::kCorrupt) << &damage - damages;
  EXPECT_EQ(errorAfter([](TBlock& b) { b.fonts.clear(); }), ErrorCode::kInvalidInput);
}

TEST(Assembly, CountsAndSizesBeyondTheFormatFail) {
  // One block more than a 16-bit count can hold, 65535. All entries point to the same block.
  EXPECT_EQ(ErrorOf([] { BuildHostDocument(TBlockList(0x10000, FullBlock()), {}); }), ErrorCode::kFailure);

  const auto block = FullBlock();
  block->anchoredObjects[0].image = SharedBytes(Bytes(1 << 20));
  // 4096 images of 1 MiB come to 2^32 bytes, one more than the largest 32-bit size.
  block->anchoredObjects.resize(4096, block->anchoredObjects[0]);
  EXPECT_EQ(ErrorOf([&] { BuildHostDocument({block}, {}); }), ErrorCode::kOutOfMemory);
}

}  // namespace
}  // namespace nq

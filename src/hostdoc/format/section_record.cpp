/*
 * Converts a section between its stored bytes and HostSectionRecord. The layout lambdas name the
 * fields once, and the codec passed in decides whether they are read or written, so both
 * directions keep one order. A record runs from the fixed part through the leading slots' text
 * blocks, their page objects, the columns and optional page borders to the even slots. The parts
 * word in the fixed part tells which optional pieces follow, so reading starts there, and writing
 * must work out the same bits before the first byte goes out.
 */
#include "hostdoc/format/section_record.h"

#include <algorithm>
#include <span>

#include "hostdoc/format/record_codec.h"

namespace nq {
namespace {

/// Which parts follow the fixed one. The slots have further bits of this word.
enum class SectionPart : uint16_t { kColumnWidths = 0x1000, kColumnSpacings = 0x2000, kPageBorders = 0x4000 };

// The first two bits belong to the parts word and tell whether a text block and page objects are
// stored; the last belongs to the section flags.
struct SlotBits {
  HeaderSlot slot;
  SectionPart block;
  SectionPart objects;
  HostSectionFlag sameAsPrevious;
};

constexpr SlotBits MakeSlotBits(HeaderSlot slot, uint16_t block, uint16_t objects, uint32_t sameAsPrevious) {
  return {slot, SectionPart{block}, SectionPart{objects}, HostSectionFlag{sameAsPrevious}};
}

// In the order in which they are stored. The even slots come at the end of the record, with their links.
constexpr std::array kSlotBits{
    MakeSlotBits(HeaderSlot::kHeader, 0x0001, 0x0100, 0x010000),
    MakeSlotBits(HeaderSlot::kFirstHeader, 0x0002, 0x0200, 0x020000),
    MakeSlotBits(HeaderSlot::kFooter, 0x0004, 0x0400, 0x040000),
    MakeSlotBits(HeaderSlot::kFirstFooter, 0x0008, 0x0800, 0x080000),
    MakeSlotBits(HeaderSlot::kEvenHeader, 0x0080, 0x0010, 0x100000),
    MakeSlotBits(HeaderSlot::kEvenFooter, 0x8000, 0x0020, 0x200000),
};
// The split into first four and last two depends on the order of kSlotBits, which is also the
// order of the stored blocks, so moving an entry changes the format.
constexpr std::span<const SlotBits> kLeadingSlots = std::span(kSlotBits).first(4);
constexpr std::span<const SlotBits> kEvenSlots = std::span(kSlotBits).last(2);

/// The fields of the fixed part that describe the record rather than the section.
struct SectionFraming {
  // The sum of kSectionLayout: 14 bytes up to the unused ones, 8 for the distances, 8 for the page
  // size, 8 for the margins, 4 for the flags and 8 for four links.
  static constexpr uint32_t kFixedSize = 50;

  uint32_t size = 0;
  uint32_t fixedSize = kFixedSize;
  Flags<SectionPart> parts;
  Flags<HostSectionFlag> flags;  // with the slots' same-as-previous bits
};

constexpr auto kSectionLayout = [](auto codec, auto& section, auto& framing) {
  codec(framing.size, framing.fixedSize, framing.parts, Unused{4}, section.headerDistance,
        section.firstHeaderDistance, section.footerDistance, section.firstFooterDistance, section.pageWidth,
        section.pageHeight, section.margins, framing.flags);
  // Only the leading slots have their links here; those of the even slots stand at the end of the
  // record.
  for (const SlotBits& bits : kLeadingSlots) codec(As<uint16_t>(section.slots[bits.slot].link));
};

// The sum of kColumnsLayout, 2 + 2 + 4 + 4 + 16, without the widths and spacings that may follow.
constexpr size_t kColumnPartSize = 28;
constexpr auto kColumnsLayout = [](auto codec, auto& columns) {
  codec(columns.count, columns.separatorWidth, Unused{4}, columns.equalSpacing, Unused{16});
};

constexpr uint16_t kPageBordersSize = 44;
constexpr auto kPageBordersLayout = [](auto codec, auto& borders) {
  codec(Constant<uint16_t>{kPageBordersSize}, borders.widths, borders.spacings, borders.colors, borders.flags,
        Unused{6});
};

/// A host may store a shorter fixed part; the fields that it lacks keep their defaults.
SectionFraming ReadFixedPart(ByteView stored, HostSectionRecord& section) {
  SectionFraming framing;
  // The defaults are first written out as a full fixed part, then overlaid with the stored bytes
  // and decoded as a whole. A stored part of 42 bytes thus ends after the flags and leaves the
  // four links at 0, while bytes beyond the 50th are ignored.
  Bytes fixed;
  ByteWriter defaults(fixed);
  kSectionLayout(FieldWriter{defaults}, section, framing);
  std::copy_n(stored.begin(), std::min(stored.size(), fixed.size()), fixed.begin());
  ByteReader in(fixed);
  kSectionLayout(FieldReader{in}, section, framing);

  section.flags = framing.flags;
  // The same-as-previous bits move into the slots and leave the section's flags, so that each is
  // held in one place and FramingOf can put them back from the slots.
  for (const SlotBits& bits : kSlotBits) {
    section.slots[bits.slot].sameAsPrevious = framing.flags.Has(bits.sameAsPrevious);
    section.flags.Clear(bits.sameAsPrevious);
  }
  return framing;
}

void ReadPageObjects(ByteReader& in, std::span<const SlotBits> slots, Flags<SectionPart> parts,
                     HostSectionRecord& section) {
  for (const SlotBits& bits : slots) {
    // Without its bit a slot has not even a count stored, so nothing may be consumed for it.
    if (!parts.Has(bits.objects)) continue;
    for (size_t count = in.U16(); count > 0; --count) {
      section.slots[bits.slot].pageObjects.push_back(HostObject::ReadPageObject(in));
    }
  }
}

// The spacings lie between columns, hence the loop from 1: three columns have three widths and two
// spacings. A count of 0 reads neither.
HostColumns ReadColumns(ByteReader& in, Flags<SectionPart> parts) {
  auto columns = ReadRecord<HostColumns>(in, kColumnsLayout);
  if (parts.Has(SectionPart::kColumnWidths)) {
    for (size_t i = 0; i < columns.count; ++i) columns.widths.push_back(in.U32());
  }
  if (parts.Has(SectionPart::kColumnSpacings)) {
    for (size_t i = 1; i < columns.count; ++i) columns.spacings.push_back(in.U32());
  }
  return columns;
}

std::optional<HostPageBorders> ReadPageBorders(ByteReader& in) {
  if (!in.Has(kPageBordersSize)) return std::nullopt;
  // The size is peeked through a copy of the reader, and it counts its own two bytes. A part
  // larger than 44 bytes is accepted, but only its known fields are decoded.
  const uint16_t size = ByteReader(in).U16();
  if (size < kPageBordersSize || !in.Has(size)) return std::nullopt;
  ByteReader part = in.Sub(size);
  return ReadRecord<HostPageBorders>(part, kPageBordersLayout);
}

void ReadEvenSlots(ByteReader& in, Flags<SectionPart> parts, HostSectionEntry& entry) {
  for (const SlotBits& bits : kEvenSlots) {
    if (!parts.Has(bits.block)) continue;
    entry.slots[bits.slot].link = in.U16();
    // A link of 0 means that the slot's own block follows at once; with any other link there is no
    // block to read.
    if (entry.slots[bits.slot].link == 0) entry.stories[bits.slot] = ReadHostBlockChain(in, 1);
  }
  // The objects come after the links and blocks of both even slots, not after each slot.
  ReadPageObjects(in, kEvenSlots, parts, entry);
}

SectionFraming FramingOf(const HostSectionRecord& section, const PerSlot<const HostTextBlock*>& blocks) {
  SectionFraming framing;
  framing.flags = section.flags;
  for (const SlotBits& bits : kSlotBits) {
    const HostSectionSlot& slot = section.slots[bits.slot];
    // A leading slot needs the bit only for a block, as its link is in the fixed part. An even
    // slot's link is stored only under this bit, so a link alone must set it too.
    framing.parts.Set(bits.block, blocks[bits.slot] || (IsEvenSlot(bits.slot) && slot.link != 0));
    framing.parts.Set(bits.objects, !slot.pageObjects.empty());
    framing.flags.Set(bits.sameAsPrevious, slot.sameAsPrevious);
  }
  // Both bits hang on the widths alone, the same test by which WriteColumns decides whether to
  // write the two lists.
  framing.parts.Set({SectionPart::kColumnWidths, SectionPart::kColumnSpacings},
                    !section.columns.widths.empty());
  framing.parts.Set(SectionPart::kPageBorders, section.pageBorders.has_value());
  return framing;
}

void WritePageObjects(ByteWriter& out, std::span<const SlotBits> slots, const HostSectionRecord& section) {
  for (const SlotBits& bits : slots) {
    const std::vector<HostObject>& objects = section.slots[bits.slot].pageObjects;
    // An empty list writes no count, in keeping with the cleared objects bit.
    if (!objects.empty()) out.U16(Narrow<uint16_t>(objects.size()));
    for (const HostObject& object : objects) object.WritePageObject(out);
  }
}

void WriteColumns(ByteWriter& out, const HostColumns& columns) {
  kColumnsLayout(FieldWriter{out}, columns);
  if (columns.widths.empty()) return;
  // With unequal columns there must be at least `count` widths and one spacing fewer; at() throws
  // when a list is shorter.
  for (size_t i = 0; i < columns.count; ++i) out.U32(columns.widths.at(i));
  for (size_t i = 1; i < columns.count; ++i) out.U32(columns.spacings.at(i - 1));
}

}  // namespace

HostSectionEntry HostSectionEntry::Read(ByteReader& records) {
  // The sizes are peeked through a copy because both count from the start of the record, and the
  // fixed part that is decoded below includes them.
  ByteReader sizes = records;
  const uint32_t size = sizes.U32();
  const uint32_t fixedSize = sizes.U32();
  // Taking the whole record at once leaves `records` at the next one, however much of this one is
  // understood. The error code marks parts that overrun the record.
  ByteReader in(records.Take(size), ErrorCode::kFailure);

  HostSectionEntry entry;
  const Flags<SectionPart> parts = ReadFixedPart(in.Take(fixedSize), entry).parts;
  for (const SlotBits& bits : kLeadingSlots) {
    if (parts.Has(bits.block)) entry.stories[bits.slot] = ReadHostBlockChain(in, 1);
  }
  ReadPageObjects(in, kLeadingSlots, parts, entry);
  // The record may end before the columns. The default single column then holds, and it needs the
  // flag because one column counts as equal.
  if (!in.Has(kColumnPartSize)) {
    entry.flags.Set(HostSectionFlag::kEqualColumns);
    return entry;
  }
  entry.columns = ReadColumns(in, parts);
  if (parts.Has(SectionPart::kPageBorders)) {
    entry.pageBorders = ReadPageBorders(in);
    if (!entry.pageBorders) return entry;  // there is no telling where the rest begins
  }
  ReadEvenSlots(in, parts, entry);
  return entry;
}

// The layout first writes a size of 0, since the length of the blocks and objects is not yet
// known; the last step patches it, counted from the size field itself.
void HostSectionRecord::Write(ByteWriter& out, const PerSlot<const HostTextBlock*>& blocks) const {
  const size_t start = out.Position();
  const SectionFraming framing = FramingOf(*this, blocks);
  kSectionLayout(FieldWriter{out}, *this, framing);
  for (const SlotBits& bits : kLeadingSlots) {
    if (blocks[bits.slot]) blocks[bits.slot]->Write(out);
  }
  WritePageObjects(out, kLeadingSlots, *this);
  WriteColumns(out, columns);
  if (pageBorders) kPageBordersLayout(FieldWriter{out}, *pageBorders);
  for (const SlotBits& bits : kEvenSlots) {
    if (!framing.parts.Has(bits.block)) continue;
    const HostTextBlock* block = blocks[bits.slot];
    // A block takes precedence over a link: the 0 written here tells ReadEvenSlots that a block
    // follows.
    out.U16(block ? 0 : Narrow<uint16_t>(slots[bits.slot].link));
    if (block) block->Write(out);
  }
  WritePageObjects(out, kEvenSlots, *this);
  PatchSizeField(out, start, start);
}

HostTextBlock MakeEmptyHeaderFooterBlock() {
  constexpr int16_t kTinyHeight = -10;  // so that the empty line takes no room
  constexpr uint8_t kProofQuality = 2;
  constexpr uint8_t kVariablePitchRoman = 0x12;
  constexpr uint16_t kTabInterval = 1134;

  HostTextBlock block;
  block.text.assign(1, host_char::kEndOfText);
  // The font extension is not named and so keeps its default, which is on.
  block.extensions = {.numbering = false, .runs = false, .paragraphs = false, .tabLeaders = false};

  // A block needs at least one run, font, paragraph and format. Font and format numbers are
  // 1-based, so the 1s here and in the paragraph name the single entries added below.
  BlockRun& run = block.runs.emplace_back();
  run.first = 1;
  run.font = 1;

  HostFontRecord& font = block.fonts.emplace_back();
  font.height = kTinyHeight;
  font.weight = HostFontRecord::kNormalWeight;
  font.quality = kProofQuality;
  font.pitchAndFamily = kVariablePitchRoman;
  font.SetFaceName(u"Arial");

  block.paragraphs.push_back({.first = 1, .last = 1, .format = 1});
  HostParaFormatEx& format = block.paraFormats.emplace_back();
  format.border = {.flags = {}, .width = 0};
  uint16_t position = 0;
  // The position accumulates, so the stops fall at 1134, 2268, 3402 and so on.
  for (HostTabStop& stop : format.tabs) stop.position = position += kTabInterval;
  return block;
}

}  // namespace nq

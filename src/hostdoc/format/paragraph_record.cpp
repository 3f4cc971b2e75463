/*
 * Reads and writes paragraphs, their formats and their numbering through layouts shared by both
 * directions. A paragraph or format is filled in steps: Read makes a new object from the main
 * record, then ReadExtension or ReadLeaders adds to that same object what the main record lacks.
 * Until then those fields hold their defaults. Reading also normalizes flags and unknown numbering
 * kinds, whereas writing stores the fields as they stand.
 */
#include "hostdoc/format/paragraph_record.h"

#include "hostdoc/format/record_codec.h"

namespace nq {
namespace {

constexpr auto kParagraphLayout = [](auto codec, auto& paragraph) {
  // Positions and the format index have 32 bits in memory but 16 here; a value above 65535 makes
  // writing fail.
  codec(As<uint16_t>(paragraph.format), As<uint16_t>(paragraph.first), As<uint16_t>(paragraph.last));
};

constexpr auto kParagraphExtensionLayout = [](auto codec, auto& paragraph) {
  codec(paragraph.style, Unused{16});
};

constexpr auto kNumberingLayout = [](auto codec, auto& list) {
  codec(list.kind, list.level, list.separator, list.flags, list.start, list.charBefore, list.charAfter,
        list.symbolBullet, list.bulletSize, As<uint16_t>(list.textBefore), As<uint16_t>(list.textAfter),
        As<uint16_t>(list.bullet), As<uint16_t>(list.bulletFont), list.borderColor, list.shadingColor);
};

constexpr auto kParaFormatLayout = [](auto codec, auto& format) {
  // Alignment sits in the top two bits above the flags: 0xC001 reads as kKeepLines and kJustified.
  // Line spacing shares its word with its unit in the same way, so 0x80F0 is 240 twips and 0x00F0
  // is 240 per cent.
  codec(Packed<14>(format.flags, format.alignment), format.leftIndent, format.rightIndent,
        format.firstLineIndent, format.spaceBefore, format.spaceAfter,
        Packed<15>(format.lineSpacing, format.lineSpacingInTwips), format.border.flags, format.border.width,
        format.border.spacing);
  // The whole array is stored, unused stops included, so the record's length does not depend on
  // the number of tabs.
  for (auto& stop : format.tabs) codec(stop.kind, stop.position);
};

constexpr auto kLeadersLayout = [](auto codec, auto& format) {
  codec(format.outline);
  // Leaders match the stops by index alone, so the array must not be reordered between the two
  // sections.
  for (auto& stop : format.tabs) codec(stop.leader);
  codec(Unused{17});
};

/// Without the bits that mean nothing to the filter, so that formats which look alike compare equal.
Flags<HostParaFlag> NormalizeParaFlags(Flags<HostParaFlag> stored) {
  using enum HostParaFlag;
  constexpr auto kWidowGrades = Flags<HostParaFlag>::FromBits(0x00E0);
  auto flags =
      stored & Flags(kKeepLines, kExactLineSpacing, kKeepNext, kPageBreakBefore, kRightToLeft, kKashida);
  // Any of the three grade bits sets the one flag: a stored 0x0041 becomes 0x0021.
  flags.Set(kWidowControl, stored.HasAny(kWidowGrades));
  return flags;
}

}  // namespace

BlockParagraph BlockParagraph::Read(ByteReader& in) {
  return ReadRecord<BlockParagraph>(in, kParagraphLayout);
}
void BlockParagraph::ReadExtension(ByteReader& in) { kParagraphExtensionLayout(FieldReader{in}, *this); }
void BlockParagraph::Write(ByteWriter& out) const { kParagraphLayout(FieldWriter{out}, *this); }
void BlockParagraph::WriteExtension(ByteWriter& out) const {
  kParagraphExtensionLayout(FieldWriter{out}, *this);
}

HostParaNumbering HostParaNumbering::Read(ByteReader& in) {
  const auto list = ReadRecord<HostParaNumbering>(in, kNumberingLayout);
  // Kinds outside this range, 0 included, fall through to a default record, so that no level,
  // start or string id of an unknown list survives.
  if (list.kind >= HostNumberingKind::kNone && list.kind <= HostNumberingKind::kLowerRoman) return list;
  HostParaNumbering none;
  none.borderColor = list.borderColor;
  none.shadingColor = list.shadingColor;
  return none;
}

void HostParaNumbering::Write(ByteWriter& out) const { kNumberingLayout(FieldWriter{out}, *this); }

HostParaFormatEx HostParaFormatEx::Read(ByteReader& in) {
  auto format = ReadRecord<HostParaFormatEx>(in, kParaFormatLayout);
  format.flags = NormalizeParaFlags(format.flags);
  return format;
}

void HostParaFormatEx::ReadLeaders(ByteReader& in) { kLeadersLayout(FieldReader{in}, *this); }
void HostParaFormatEx::Write(ByteWriter& out) const { kParaFormatLayout(FieldWriter{out}, *this); }
void HostParaFormatEx::WriteLeaders(ByteWriter& out) const { kLeadersLayout(FieldWriter{out}, *this); }

}  // namespace nq

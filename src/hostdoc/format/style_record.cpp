/*
 * Reads and writes a style as one sized record: head, font, run colours, paragraph format, tail
 * and name. The layout is split in three because the font and the paragraph between the pieces
 * have their own Read and Write. StoredStyleFields carries the values that need converting, which
 * happens after the tail is read and before anything is written.
 */
#include "hostdoc/format/style_record.h"

#include "hostdoc/format/record_codec.h"

namespace nq {
namespace {

/// The fields that the record stores in another form than the style holds them.
struct StoredStyleFields {
  static constexpr uint8_t kBuiltinGiven = 0x03;  // either bit says so

  uint8_t flags = 0;
  size_t nameSize = 0;
  uint16_t builtin = 0;
  std::array<uint8_t, kMaxHostTabStops / 2> leaders{};  // two to a byte, the first in the low half
};

constexpr auto kStyleHeadLayout = [](auto codec, auto& style, auto& stored) {
  codec(style.type, stored.flags, Unused{1}, style.basedOn);
};

constexpr auto kStyleRunLayout = [](auto codec, auto& style) {
  codec(style.raise, style.text, style.background);
};

constexpr auto kStyleTailLayout = [](auto codec, auto& style, auto& stored) {
  codec(style.next, As<uint16_t>(stored.nameSize), style.attributes, Unused{4}, stored.builtin, Unused{2},
        style.paragraph.outline, stored.leaders, Unused{6});
};

// Stop 3, for example, lies in byte 1, in the high half.
constexpr int LeaderShift(size_t stop) { return stop % 2 == 0 ? 0 : 4; }
constexpr int kLeaderMask = 0x0F;

}  // namespace

HostStyleRecord HostStyleRecord::Read(ByteReader& list) {
  // The size counts its own four bytes, so it is peeked first and skipped once the whole record
  // has been taken.
  const uint32_t size = ByteReader(list).U32();
  ByteReader in(list.Take(size), ErrorCode::kFailure);
  in.Skip(sizeof size);

  HostStyleRecord style;
  StoredStyleFields stored;
  kStyleHeadLayout(FieldReader{in}, style, stored);
  style.font = HostFontRecord::Read(in);
  style.font.ReadExtension(in);
  kStyleRunLayout(FieldReader{in}, style);
  style.paragraph = HostParaFormatEx::Read(in);
  style.paragraph.numbering = HostParaNumbering::Read(in);
  kStyleTailLayout(FieldReader{in}, style, stored);

  // Either bit is enough here, while Write sets both.
  if (stored.flags & StoredStyleFields::kBuiltinGiven) style.builtin = stored.builtin;
  for (size_t i = 0; i < kMaxHostTabStops; ++i) {
    style.paragraph.tabs[i].leader =
        static_cast<HostTabLeader>(stored.leaders[i / 2] >> LeaderShift(i) & kLeaderMask);
  }
  // The stored size only has to fit in what remains of the record; the name itself ends at its
  // NUL.
  if (!in.Has(stored.nameSize)) ThrowError(ErrorCode::kFailure);
  style.name = ByteReader(in.TakeRest()).TerminatedText();
  return style;
}

void HostStyleRecord::Write(ByteWriter& out) const {
  StoredStyleFields stored;
  stored.flags = builtin ? StoredStyleFields::kBuiltinGiven : 0;
  stored.builtin = builtin.value_or(0);
  // In bytes and with the NUL: a name of four characters gives 10.
  stored.nameSize = (name.size() + 1) * sizeof(char16_t);
  for (size_t i = 0; i < kMaxHostTabStops; ++i) {
    // Two stops share a byte, so the halves are joined by OR, which relies on the leaders starting
    // at zero.
    stored.leaders[i / 2] |= static_cast<uint8_t>(ToUnderlying(paragraph.tabs[i].leader) << LeaderShift(i));
  }

  const size_t start = ReserveSizeField(out);
  kStyleHeadLayout(FieldWriter{out}, *this, stored);
  font.Write(out);
  font.WriteExtension(out);
  kStyleRunLayout(FieldWriter{out}, *this);
  paragraph.Write(out);
  paragraph.numbering.Write(out);
  kStyleTailLayout(FieldWriter{out}, *this, stored);
  out.TerminatedText(name);
  PatchSizeField(out, start, start);
}

}  // namespace nq

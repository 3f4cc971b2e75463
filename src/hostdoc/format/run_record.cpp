/*
 * Reads and writes text runs and the data records of fields. A run's attributes, those of its
 * field included, are split between the main record and an extension, so ReadExtension must follow
 * Read on the same object before runs are compared.
 */
#include "hostdoc/format/run_record.h"

#include "hostdoc/format/record_codec.h"

namespace nq {
namespace {

constexpr auto kRunLayout = [](auto codec, auto& run) {
  codec(As<uint16_t>(run.font), As<uint16_t>(run.first), As<uint16_t>(run.length), run.raise, run.text,
        As<uint16_t>(run.field.id), run.field.flags, run.field.kind, run.background);
};

constexpr auto kRunExtensionLayout = [](auto codec, auto& run) {
  codec(run.style, run.field.state, Unused{1}, run.language, run.field.value, run.field.marker,
        run.field.width, Unused{5});
};

constexpr auto kRecordHeadLayout = [](auto codec, auto& record) {
  codec(As<uint16_t>(record.id), record.group, Unused{3}, record.value);
};

}  // namespace

bool BlockRun::SameAttributes(const BlockRun& other) const {
  // Giving the copy this run's place lets the defaulted comparison cover everything else,
  // including members added later. Neighbours that look alike but differ in field id do not match.
  BlockRun moved = other;
  moved.first = first;
  moved.length = length;
  return moved == *this;
}

BlockRun BlockRun::Read(ByteReader& in) { return ReadRecord<BlockRun>(in, kRunLayout); }
void BlockRun::ReadExtension(ByteReader& in) { kRunExtensionLayout(FieldReader{in}, *this); }
void BlockRun::Write(ByteWriter& out) const { kRunLayout(FieldWriter{out}, *this); }
void BlockRun::WriteExtension(ByteWriter& out) const { kRunExtensionLayout(FieldWriter{out}, *this); }

HostRecord HostRecord::Read(ByteReader& in) {
  auto record = ReadRecord<HostRecord>(in, kRecordHeadLayout);
  // The 32-bit length is read first, which leaves the reader at the payload's first byte.
  record.payload = ToBytes(in.Take(in.U32()));
  return record;
}

void HostRecord::Write(ByteWriter& out) const {
  kRecordHeadLayout(FieldWriter{out}, *this);
  out.U32(Narrow<uint32_t>(payload.size()));
  out.Raw(payload);
}

}  // namespace nq

/*
 * Reads and writes the fixed-length records that tie sections, ranges, revisions, bookmarks and
 * fields to text positions. Each Read fills a default record through its layout, and the matching
 * Write runs the same layout the other way. Constants are written for the host but skipped on
 * reading, so a differing value there goes unnoticed.
 */
#include "hostdoc/format/range_records.h"

#include "core/text.h"
#include "hostdoc/format/record_codec.h"
#include "hostdoc/format/run_record.h"

namespace nq {
namespace {

constexpr auto kSectionRangeLayout = [](auto codec, auto& range) {
  // These positions are stored in 16 bits, unlike the 32-bit ones of the records below, so a
  // larger value makes writing fail.
  codec(As<uint16_t>(range.section), As<uint16_t>(range.first), As<uint16_t>(range.last), Unused{16});
};

constexpr auto kRangeLayout = [](auto codec, auto& range) {
  // This call must come before the test below: when reading, the kind is known only once it has
  // been taken from the input.
  codec(range.start, range.end, range.kind);
  if (range.kind == HostRangeKind::kNamed) {
    codec(Constant<uint32_t>{0xFF}, Constant<uint8_t>{kHostRangeMarker});
  } else {
    // Five bytes, as many as the two constants of a named range take (4 + 1), so both branches
    // leave the later fields at the same place.
    codec(Unused{5});
  }
  codec(Unused{4}, As<uint16_t>(range.name), range.tag, Unused{14});
};

constexpr auto kRevisionLayout = [](auto codec, auto& revision) {
  codec(revision.start, revision.end, Unused{2}, Constant<uint16_t>{10}, Unused{5},
        As<uint16_t>(revision.author), revision.time, revision.kind, Unused{16});
};

constexpr auto kBookmarkLayout = [](auto codec, auto& bookmark) {
  codec(bookmark.position, Unused{2}, bookmark.flags, Unused{6}, As<uint16_t>(bookmark.name), Unused{16});
};

// The marker stands where a named range has it.
constexpr auto kFieldRecordLayout = [](auto codec, auto& field) {
  // The marker follows 14 bytes in both records: 4 + 4 + 6 here, 4 + 4 + 2 + 4 in a named range.
  codec(field.start, field.end, Unused{6}, Constant<uint8_t>{kHostRangeMarker}, Unused{6},
        As<uint16_t>(field.id), field.firstLevel, field.lastLevel, field.flags, As<uint16_t>(field.name),
        Unused{20});
};

}  // namespace

SectionRange SectionRange::Read(ByteReader& in) { return ReadRecord<SectionRange>(in, kSectionRangeLayout); }
void SectionRange::Write(ByteWriter& out) const { kSectionRangeLayout(FieldWriter{out}, *this); }

HostRangeRecord HostRangeRecord::Read(ByteReader& in) {
  return ReadRecord<HostRangeRecord>(in, kRangeLayout);
}
void HostRangeRecord::Write(ByteWriter& out) const { kRangeLayout(FieldWriter{out}, *this); }

HostRevisionRecord HostRevisionRecord::Read(ByteReader& in) {
  return ReadRecord<HostRevisionRecord>(in, kRevisionLayout);
}
void HostRevisionRecord::Write(ByteWriter& out) const { kRevisionLayout(FieldWriter{out}, *this); }

HostBookmarkRecord HostBookmarkRecord::Read(ByteReader& in) {
  return ReadRecord<HostBookmarkRecord>(in, kBookmarkLayout);
}
void HostBookmarkRecord::Write(ByteWriter& out) const { kBookmarkLayout(FieldWriter{out}, *this); }

HostFieldRecord HostFieldRecord::Read(ByteReader& in) {
  return ReadRecord<HostFieldRecord>(in, kFieldRecordLayout);
}
void HostFieldRecord::Write(ByteWriter& out) const { kFieldRecordLayout(FieldWriter{out}, *this); }

// Case does not matter, so "Unknown" counts too.
bool IsUnknownName(std::u16string_view author) { return EqualNoCase(author, u"UNKNOWN"); }

}  // namespace nq

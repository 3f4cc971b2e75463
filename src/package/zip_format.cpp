/*
 * Reads and writes the fixed part of a ZIP local header, central record and end record, field by
 * field in the order of the format. What local and central records share goes through one pair of
 * helpers, so a change there shifts both. Reading skips the signature without comparing it, so the
 * caller must have matched it and made sure that enough bytes remain. Names, extra fields and
 * comments are left to the caller in both directions.
 */
#include "package/zip_format.h"

namespace nq::zip {
namespace {

constexpr size_t kSignatureSize = sizeof(uint32_t);

void ReadEntryFields(ByteReader& in, EntryFields& fields) {
  // The fields from here on take 26 bytes, which with the signature make up the 30 of a local
  // header.
  fields.versionNeeded = in.U8();
  in.Skip(sizeof(uint8_t));  // some writers name their operating system here
  fields.flags = in.U16();
  // An unknown method keeps its number, since the enum has a fixed underlying type; the code that
  // unpacks must test for it.
  fields.method = Method{in.U16()};
  in.Skip(sizeof(uint32_t));  // time and date
  fields.crc = in.U32();
  fields.compressedSize = in.U32();
  fields.size = in.U32();
  fields.nameLength = in.U16();
  fields.extraLength = in.U16();
}

void WriteEntryFields(ByteWriter& out, const EntryFields& fields) {
  // Written as two bytes, of which the upper one, skipped on reading, is 0 for the versions named
  // here.
  out.U16(fields.versionNeeded);
  out.U16(fields.flags);
  out.U16(static_cast<uint16_t>(fields.method));
  out.U32(0);  // time and date
  out.U32(fields.crc);
  out.U32(fields.compressedSize);
  out.U32(fields.size);
  out.U16(fields.nameLength);
  out.U16(fields.extraLength);
}

}  // namespace

LocalHeader LocalHeader::Read(ByteReader& in) {
  LocalHeader header;
  in.Skip(kSignatureSize);
  ReadEntryFields(in, header);
  return header;
}

void LocalHeader::Write(ByteWriter& out) const {
  out.U32(kSignature);
  WriteEntryFields(out, *this);
}

CentralRecord CentralRecord::Read(ByteReader& in) {
  CentralRecord record;
  in.Skip(kSignatureSize + sizeof(uint16_t));  // and the version made by
  ReadEntryFields(in, record);
  record.commentLength = in.U16();
  in.Skip(2 * sizeof(uint16_t));  // first disk, internal attributes
  record.externalAttributes = in.U32();
  record.localHeaderOffset = in.U32();
  return record;
}

void CentralRecord::Write(ByteWriter& out) const {
  out.U32(kSignature);
  out.U16(kVersion20);  // made by
  WriteEntryFields(out, *this);
  out.U16(commentLength);
  out.U16(0);  // first disk
  out.U16(0);  // internal attributes
  out.U32(externalAttributes);
  out.U32(localHeaderOffset);
}

EndRecord EndRecord::Read(ByteReader& in) {
  EndRecord record;
  in.Skip(kSignatureSize);
  record.disk = in.U16();
  record.directoryDisk = in.U16();
  in.Skip(sizeof(uint16_t));  // entries on this disk
  record.entryCount = in.U16();
  record.directorySize = in.U32();
  record.directoryOffset = in.U32();
  in.Skip(sizeof(uint16_t));  // comment length
  return record;
}

void EndRecord::Write(ByteWriter& out) const {
  out.U32(kSignature);
  out.U16(disk);
  out.U16(directoryDisk);
  out.U16(entryCount);  // on this disk
  out.U16(entryCount);
  out.U32(directorySize);
  out.U32(directoryOffset);
  out.U16(0);  // comment length
}

}  // namespace nq::zip

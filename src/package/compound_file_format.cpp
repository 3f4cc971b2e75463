/*
 * Converts the two fixed-size structures of a compound file, the 512-byte header and the 128-byte
 * directory record, between bytes and fields. Read and Write of each structure pass through the
 * same fields in stored order, so a change to one of them has to be mirrored in the other.
 * NameLess supplies the sibling order that the directory's trees are built on.
 */
#include "package/compound_file_format.h"

#include <algorithm>

#include "core/error.h"
#include "core/text.h"

namespace nq::cfb {
namespace {

constexpr uint16_t kMinorVersion = 0x3E;
constexpr uint16_t kSmallSectorVersion = 3;
constexpr uint16_t kLittleEndianMark = 0xFFFE;
constexpr uint16_t kSmallSectorShift = 9;
constexpr uint16_t kLargeSectorShift = 12;
constexpr uint16_t kMiniSectorShift = 6;
constexpr size_t kReservedHeaderBytes = 6;
constexpr size_t kNameCapacity = 32;  // with the terminator

}  // namespace

std::optional<Header> Header::Read(ByteReader& in) {
  // These 30 bytes are passed over unread, which leaves the reader at the sector shift.
  in.Skip(sizeof(kSignature) + sizeof(ClassId) + 3 * sizeof(uint16_t));  // and versions, byte order
  const uint16_t sectorShift = in.U16();
  const uint16_t miniSectorShift = in.U16();
  if (sectorShift != kSmallSectorShift && sectorShift != kLargeSectorShift) return std::nullopt;
  if (miniSectorShift != kMiniSectorShift) return std::nullopt;

  Header header;
  // A shift of 9 gives sectors of 512 bytes, a shift of 12 gives 4096.
  header.sectorSize = size_t{1} << sectorShift;
  in.Skip(kReservedHeaderBytes + sizeof(uint32_t));  // and the count of directory sectors
  header.fatSectorCount = in.U32();
  header.firstDirectorySector = in.U32();
  in.Skip(2 * sizeof(uint32_t));  // transaction signature, mini stream cutoff
  header.firstMiniFatSector = in.U32();
  header.miniFatSectorCount = in.U32();
  header.firstDifatSector = in.U32();
  header.difatSectorCount = in.U32();
  // All 109 slots are kept, free ones included, so the length of this list does not tell how many
  // sectors the table has; fatSectorCount does.
  header.fatSectors.resize(kFatSectorSlots);
  for (uint32_t& sector : header.fatSectors) sector = in.U32();
  return header;
}

void Header::Write(ByteWriter& out) const {
  out.U64(kSignature);
  out.Zeros(sizeof(ClassId));
  out.U16(kMinorVersion);
  out.U16(kSmallSectorVersion);
  out.U16(kLittleEndianMark);
  out.U16(kSmallSectorShift);
  out.U16(kMiniSectorShift);
  out.Zeros(kReservedHeaderBytes + sizeof(uint32_t));  // this version does not count directory sectors
  out.U32(fatSectorCount);
  out.U32(firstDirectorySector);
  out.U32(0);  // transaction signature
  out.U32(kMiniStreamCutoff);
  out.U32(firstMiniFatSector);
  out.U32(miniFatSectorCount);
  out.U32(firstDifatSector);
  out.U32(difatSectorCount);
  for (size_t slot = 0; slot < kFatSectorSlots; ++slot)
    out.U32(slot < fatSectors.size() ? fatSectors[slot] : kFreeSector);
}

DirectoryRecord DirectoryRecord::Read(ByteReader& in) {
  DirectoryRecord record;
  std::u16string& name = record.entry.name;
  name = in.Text(kNameCapacity);
  // The stored length counts bytes and includes the terminator: "Root Entry" has 22, which makes
  // 11 units and a name of 10. The clamp turns a length of 0 into an empty name, where the
  // subtraction below would otherwise wrap around, and keeps a large one within the field.
  const size_t lengthWithTerminator = std::clamp<size_t>(in.U16() / sizeof(char16_t), 1, kNameCapacity);
  name.resize(lengthWithTerminator - 1);

  // Any byte is accepted here, so the type may equal none of the enumerators.
  record.type = EntryType{in.U8()};
  record.entry.isStream = record.type == EntryType::kStream;
  record.isBlack = in.U8() != 0;
  record.left = in.U32();
  record.right = in.U32();
  record.child = in.U32();
  record.entry.classId = in.Read<ClassId>();
  record.entry.stateBits = in.U32();
  record.entry.created = in.U64();
  record.entry.modified = in.U64();
  record.firstSector = in.U32();
  record.size = in.U64();
  return record;
}

void DirectoryRecord::Write(ByteWriter& out) const {
  const std::u16string& name = entry.name;
  // A name of 32 characters would leave no room for the terminator.
  if (name.size() >= kNameCapacity) ThrowError(ErrorCode::kFailure);
  out.FixedText(name, kNameCapacity);
  out.U16(static_cast<uint16_t>(type == EntryType::kUnused ? 0 : (name.size() + 1) * sizeof(char16_t)));
  out.U8(static_cast<uint8_t>(type));
  out.U8(isBlack);
  out.U32(left);
  out.U32(right);
  out.U32(child);
  out.Raw(entry.classId);
  out.U32(entry.stateBits);
  out.U64(entry.created);
  out.U64(entry.modified);
  out.U32(firstSector);
  out.U64(size);
}

bool NameLess(std::u16string_view a, std::u16string_view b) {
  // Length decides before any character does: "B" sorts before "AA".
  if (a.size() != b.size()) return a.size() < b.size();
  return std::ranges::lexicographical_compare(a, b, {}, CharToUpper, CharToUpper);
}

}  // namespace nq::cfb

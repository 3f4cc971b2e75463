/*
 * Reads and writes tables, their cells and the shared cell formats through layouts that serve both
 * directions. Cells and formats come in two passes: Read makes the object from its main part, and
 * ReadExtension later completes that same object from another place. A table handles only the main
 * parts of its cells, so their extensions are left to the caller.
 */
#include "hostdoc/format/table_record.h"

#include "hostdoc/format/record_codec.h"

namespace nq {
namespace {

// The border colours are missing here because the extension holds them.
constexpr auto kCellFormatLayout = [](auto codec, auto& format) {
  codec(format.borderWidths, format.margins, format.background, format.verticalAlignment, format.rowFlags,
        format.rowHeight, Unused{4});
};

constexpr auto kCellFormatExtensionLayout = [](auto codec, auto& format) {
  codec(Unused{4}, format.borderColors, Unused{32});
};

constexpr auto kCellLayout = [](auto codec, auto& cell) {
  codec(As<uint16_t>(cell.first), As<uint16_t>(cell.last), cell.left, cell.width, As<uint16_t>(cell.format),
        cell.merge, As<uint16_t>(cell.name));
};

constexpr auto kCellExtensionLayout = [](auto codec, auto& cell) {
  codec(As<uint16_t>(cell.formula), As<uint16_t>(cell.numberFormat), cell.type, Unused{15});
};

constexpr auto kTableHeadLayout = [](auto codec, auto& table) {
  codec(As<uint16_t>(table.rows), As<uint16_t>(table.columns), Unused{8});
};

}  // namespace

HostCellFormat HostCellFormat::Read(ByteReader& in) {
  return ReadRecord<HostCellFormat>(in, kCellFormatLayout);
}
void HostCellFormat::ReadExtension(ByteReader& in) { kCellFormatExtensionLayout(FieldReader{in}, *this); }
void HostCellFormat::Write(ByteWriter& out) const { kCellFormatLayout(FieldWriter{out}, *this); }
void HostCellFormat::WriteExtension(ByteWriter& out) const {
  kCellFormatExtensionLayout(FieldWriter{out}, *this);
}

HostCellRecord HostCellRecord::Read(ByteReader& in) {
  using enum HostMergeFlag;
  auto cell = ReadRecord<HostCellRecord>(in, kCellLayout);
  // Only the three known bits are kept, so a stored 0xF becomes 0x7, and the dropped bits are not
  // written back.
  cell.merge = cell.merge & Flags(kContinuesLeft, kContinuesAbove, kStartsHorizontal);
  return cell;
}

void HostCellRecord::ReadExtension(ByteReader& in) { kCellExtensionLayout(FieldReader{in}, *this); }
void HostCellRecord::Write(ByteWriter& out) const { kCellLayout(FieldWriter{out}, *this); }
void HostCellRecord::WriteExtension(ByteWriter& out) const { kCellExtensionLayout(FieldWriter{out}, *this); }

HostTable HostTable::Read(ByteReader& in) {
  // The cells follow the head row by row; when either count is 0 there are none.
  auto table = ReadRecord<HostTable>(in, kTableHeadLayout);
  // Nothing is reserved: the counts are not to be trusted before their cells have been read.
  for (uint64_t left = uint64_t{table.rows} * table.columns; left > 0; --left) {
    table.cells.push_back(HostCellRecord::Read(in));
  }
  return table;
}

void HostTable::Write(ByteWriter& out) const {
  // Checked before the first byte is written. The product needs 64 bits, as 65536 x 65536 would
  // wrap to 0 in 32 and match an empty list.
  if (cells.size() != uint64_t{rows} * columns) ThrowError(ErrorCode::kFailure);
  kTableHeadLayout(FieldWriter{out}, *this);
  for (const HostCellRecord& cell : cells) cell.Write(out);
}

}  // namespace nq

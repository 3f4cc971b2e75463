// Tables as the host keeps them beside the text: cells that name their characters, and shared cell formats.
#pragma once

#include <cstdint>
#include <vector>

#include "core/bytes.h"
#include "core/color.h"
#include "core/flags.h"
#include "core/sides.h"

namespace nq {

enum class HostCellAlignment : uint8_t { kTop = 0, kCenter = 1, kBottom = 2 };

enum class HostRowFlag : uint8_t { kCannotSplit = 0x02, kHeader = 0x08 };

/// A block keeps the format and its extension, which holds the border colours, in two sections. Lengths are
/// twips.
struct HostCellFormat {
  Sides<int16_t> borderWidths;
  Sides<int16_t> margins;
  Color background = Color::kAutoBackground;
  HostCellAlignment verticalAlignment = HostCellAlignment::kTop;
  Flags<HostRowFlag> rowFlags;
  int16_t rowHeight = 0;  // at least
  Sides<Color> borderColors = Sides<Color>::All(Color::kAutoText);

  static HostCellFormat Read(ByteReader& in);
  void ReadExtension(ByteReader& in);
  void Write(ByteWriter& out) const;
  void WriteExtension(ByteWriter& out) const;

  bool operator==(const HostCellFormat&) const = default;
};

enum class HostMergeFlag : uint16_t { kContinuesLeft = 0x1, kContinuesAbove = 0x2, kStartsHorizontal = 0x4 };

enum class HostCellType : uint8_t { kText = 0, kFormula = 1 };

/// The characters first..last (1-based) of one cell.
struct HostCellRecord {
  uint32_t first = 0;
  uint32_t last = 0;
  int32_t left = 0;     // twips
  int32_t width = 0;    // twips
  uint32_t format = 0;  // 1-based
  Flags<HostMergeFlag> merge;
  HostCellType type = HostCellType::kText;
  uint32_t name = 0;          // string id
  uint32_t formula = 0;       // string id
  uint32_t numberFormat = 0;  // string id

  /// A cell that continues a merge holds no characters.
  bool IsEmpty() const { return first > last; }
  bool NeedsExtension() const { return formula != 0 || numberFormat != 0 || type != HostCellType::kText; }

  static HostCellRecord Read(ByteReader& in);
  void ReadExtension(ByteReader& in);
  void Write(ByteWriter& out) const;
  void WriteExtension(ByteWriter& out) const;

  bool operator==(const HostCellRecord&) const = default;
};

/// Rows with the same number of cells. The import makes one of every row, or group of vertically merged rows.
struct HostTable {
  uint32_t rows = 0;
  uint32_t columns = 0;
  std::vector<HostCellRecord> cells;  // rows x columns, row by row

  static HostTable Read(ByteReader& in);
  void Write(ByteWriter& out) const;

  bool operator==(const HostTable&) const = default;
};

}  // namespace nq

// What `w:tblPr`, `w:trPr` and `w:tcPr` say, in the document or in a table style. A value that an element
// does not give is absent, so that the levels can be laid over one another.
#pragma once

#include <cstdint>
#include <optional>

#include "core/flags.h"
#include "core/sides.h"
#include "core/word_values.h"
#include "import/format/borders.h"
#include "import/format/shading.h"
#include "import/format/width.h"

namespace nq {

class Element;

/// Which conditional formats of its style a table asks for.
enum class TableLook : uint16_t {
  kFirstRow = 0x20,
  kLastRow = 0x40,
  kFirstColumn = 0x80,
  kLastColumn = 0x100,
  kNoRowBands = 0x200,
  kNoColumnBands = 0x400,
};

enum class CellMerge : uint8_t {
  kStartsHorizontal = 0x1,
  kContinuesHorizontal = 0x2,
  kStartsVertical = 0x4,
  kContinuesVertical = 0x8,
};

using CellMargins = Sides<std::optional<int32_t>>;

/// Also for the exceptions that one row makes in `w:tblPrEx`.
struct TableProperties {
  std::optional<Flags<TableLook>> look;
  std::optional<bool> rightToLeft;
  std::optional<uint32_t> rowBandSize;
  std::optional<uint32_t> columnBandSize;
  std::optional<int32_t> indent;
  std::optional<TableJc> justification;
  std::optional<WidthSpec> width;
  BorderSet borders = BorderSet::Unset();
  CellMargins cellMargins;

  void Read(const Element& properties);
  void Apply(const TableProperties& over);
};

struct RowProperties {
  std::optional<bool> cannotSplit;
  std::optional<bool> isHeader;
  std::optional<TableJc> justification;
  std::optional<uint32_t> gridBefore;
  std::optional<WidthSpec> widthBefore;
  std::optional<uint32_t> gridAfter;
  std::optional<uint32_t> height;  // the host has no exact heights, so always "at least"

  void Read(const Element& properties);
  void Apply(const RowProperties& over);
};

struct CellProperties {
  std::optional<WidthSpec> width;
  std::optional<uint32_t> gridSpan;
  std::optional<VerticalJc> alignment;
  std::optional<Shading> shading;
  Flags<CellMerge> merge;
  BorderSet borders = BorderSet::Unset();
  CellMargins margins;

  void Read(const Element& properties);
  /// All but the borders: which border of a level counts depends on the cell's place.
  void Apply(const CellProperties& over);
};

void ApplyMargins(CellMargins& margins, const CellMargins& over);

}  // namespace nq

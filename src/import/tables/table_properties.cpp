/*
 * Reads the property elements of tables, rows and cells into optional values, and lays one level
 * of them over another. Read fills in what an element gives, and Apply lets the argument win
 * wherever it has a value, so levels must be applied from the weakest to the strongest. What a
 * reader returns for an odd value therefore matters: an absent value lets the weaker level show
 * through, while a default such as 0 or auto hides it.
 */
#include "import/tables/table_properties.h"

#include <algorithm>

#include "core/measures.h"
#include "core/numbers.h"
#include "import/sax/element.h"

namespace nq {
namespace {

constexpr int32_t kLargestBand = 3;

// An absent value never clears one that is there.
template <typename T>
void Override(std::optional<T>& value, const std::optional<T>& over) {
  if (over) value = over;
}

// A count outside the limits is moved to the nearest one, so a band size of 9 becomes 3. An absent
// count stays absent and does not turn into the least.
std::optional<uint32_t> ReadCount(const Element& element, int32_t least, int32_t most = INT32_MAX) {
  const std::optional<int32_t> count = element.ReadValInt(least);
  if (!count) return std::nullopt;
  return std::clamp(*count, least, most);
}

std::optional<TableLook> LookOfAttribute(At name) {
  switch (name) {
    case At::firstRow: return TableLook::kFirstRow;
    case At::lastRow: return TableLook::kLastRow;
    case At::firstColumn: return TableLook::kFirstColumn;
    case At::lastColumn: return TableLook::kLastColumn;
    case At::noHBand: return TableLook::kNoRowBands;
    case At::noVBand: return TableLook::kNoColumnBands;
    default: return std::nullopt;
  }
}

Flags<TableLook> ReadTableLook(const Element& element) {
  constexpr size_t kLookDigits = 4;
  Flags<TableLook> look;
  for (const Attribute& attribute : element.Attributes()) {
    // The bit mask outranks the single attributes, even those already read, because it returns at
    // once. 04A0 gives kFirstRow, kFirstColumn and kNoColumnBands. A mask that cannot be parsed
    // gives no flags at all.
    if (attribute.WordName() == At::val && !attribute.strict) {
      const uint32_t bits = ParseHexValue(attribute.value, kLookDigits).value_or(0);
      return Flags<TableLook>::FromBits(static_cast<uint16_t>(bits));
    }
    if (const std::optional<TableLook> flag = LookOfAttribute(attribute.WordName())) {
      // A flag whose value cannot be read counts as on.
      look.Set(*flag, OnOffToBool(attribute.value).value_or(true));
    }
  }
  return look;
}

// A nil width or one below 1 becomes auto with 0. That is still a value, so it replaces the width
// of a weaker level when applied.
WidthSpec ReadPreferredWidth(const Element& element) {
  const WidthSpec width = ReadWidth(element);
  return width.type == WidthType::nil || width.value < 1 ? WidthSpec{WidthType::auto_, 0} : width;
}

// start and end are stored as left and right whatever way the table runs. If both names of a side
// occur, the later one counts.
void ReadCellMargins(const Element& element, CellMargins& margins) {
  for (const Element& side : element.Children()) {
    switch (side.WordName()) {
      case El::left:
      case El::start: margins.left = ReadWidthTwips(side); break;
      case El::top: margins.top = ReadWidthTwips(side); break;
      case El::right:
      case El::end: margins.right = ReadWidthTwips(side); break;
      case El::bottom: margins.bottom = ReadWidthTwips(side); break;
      default: break;
    }
  }
}

// A rule that is auto or cannot be read gives 0, whatever the height says. Without a rule the
// height counts: 300 stays 300.
uint32_t ReadRowHeight(const Element& element) {
  if (const std::optional<std::u16string_view> name = element.FindWordAttribute(At::hRule)) {
    if (ParseName<HeightRule>(*name).value_or(HeightRule::auto_) == HeightRule::auto_) return 0;
  }
  return ParseTwipsMeasure(element.Val().value_or(u"")).value_or(0);
}

// An element without a value continues a merge, as w:vMerge is mostly written. A value that is
// neither restart nor continue gives no merge.
Flags<CellMerge> ReadMerge(const Element& element, CellMerge starts, CellMerge continues) {
  const std::optional<MergeType> type =
      element.Val() ? element.ReadValName<MergeType>() : MergeType::continue_;
  if (!type) return {};
  return *type == MergeType::restart ? starts : continues;
}

}  // namespace

void ApplyMargins(CellMargins& margins, const CellMargins& over) {
  Override(margins.left, over.left);
  Override(margins.top, over.top);
  Override(margins.right, over.right);
  Override(margins.bottom, over.bottom);
}

void TableProperties::Read(const Element& properties) {
  for (const Element& child : properties.Children()) {
    switch (child.WordName()) {
      case El::bidiVisual: rightToLeft = child.ReadValOnOff(); break;
      // A justification that cannot be read leaves the earlier one in place.
      case El::jc: Override(justification, child.ReadValName<TableJc>()); break;
      case El::tblBorders: MergeBorderSet(borders, ReadParagraphBorders(child)); break;
      case El::tblCellMar: ReadCellMargins(child, cellMargins); break;
      case El::tblInd: indent = ReadWidthTwips(child); break;
      case El::tblLook: look = ReadTableLook(child); break;
      case El::tblStyleColBandSize: Override(columnBandSize, ReadCount(child, 0, kLargestBand)); break;
      case El::tblStyleRowBandSize: Override(rowBandSize, ReadCount(child, 0, kLargestBand)); break;
      case El::tblW: width = ReadPreferredWidth(child); break;
      default: break;
    }
  }
}

// A property that is added to the struct must be added here too, or it is lost between the levels.
// The look is replaced as a whole, not flag by flag, whereas margins are replaced side by side: a
// left margin from below stays when only the top one is given above.
void TableProperties::Apply(const TableProperties& over) {
  Override(look, over.look);
  Override(rightToLeft, over.rightToLeft);
  Override(rowBandSize, over.rowBandSize);
  Override(columnBandSize, over.columnBandSize);
  Override(indent, over.indent);
  Override(justification, over.justification);
  Override(width, over.width);
  MergeBorderSet(borders, over.borders);
  ApplyMargins(cellMargins, over.cellMargins);
}

// The grid counts have no upper limit here but that of int32_t, so whoever adds columns for them
// must bound the work.
void RowProperties::Read(const Element& properties) {
  for (const Element& child : properties.Children()) {
    switch (child.WordName()) {
      case El::cantSplit: cannotSplit = child.ReadValOnOff(); break;
      case El::tblHeader: isHeader = child.ReadValOnOff(); break;
      case El::jc: Override(justification, child.ReadValName<TableJc>()); break;
      case El::gridBefore: Override(gridBefore, ReadCount(child, 0)); break;
      case El::wBefore: widthBefore = ReadWidth(child); break;
      case El::gridAfter: Override(gridAfter, ReadCount(child, 0)); break;
      case El::trHeight: height = ReadRowHeight(child); break;
      default: break;
    }
  }
}

void RowProperties::Apply(const RowProperties& over) {
  Override(cannotSplit, over.cannotSplit);
  Override(isHeader, over.isHeader);
  Override(justification, over.justification);
  Override(gridBefore, over.gridBefore);
  Override(widthBefore, over.widthBefore);
  Override(gridAfter, over.gridAfter);
  Override(height, over.height);
}

void CellProperties::Read(const Element& properties) {
  using enum CellMerge;
  for (const Element& child : properties.Children()) {
    switch (child.WordName()) {
      case El::tcW: width = ReadPreferredWidth(child); break;
      case El::gridSpan: Override(gridSpan, ReadCount(child, 1)); break;
      case El::hMerge: merge.Set(ReadMerge(child, kStartsHorizontal, kContinuesHorizontal)); break;
      case El::vMerge: merge.Set(ReadMerge(child, kStartsVertical, kContinuesVertical)); break;
      // An alignment that cannot be read becomes top and so hides that of a weaker level, unlike
      // the justification of a table or row.
      case El::vAlign: alignment = child.ReadValName<VerticalJc>().value_or(VerticalJc::top); break;
      case El::shd: shading = ReadShading(child); break;
      case El::tcBorders: MergeBorderSet(borders, ReadParagraphBorders(child)); break;
      case El::tcMar: ReadCellMargins(child, margins); break;
      default: break;
    }
  }
}

// Whoever lays cell levels over one another must deal with the borders separately. Shading is
// replaced as a whole.
void CellProperties::Apply(const CellProperties& over) {
  Override(width, over.width);
  Override(gridSpan, over.gridSpan);
  Override(alignment, over.alignment);
  Override(shading, over.shading);
  merge.Set(over.merge);
  ApplyMargins(margins, over.margins);
}

}  // namespace nq

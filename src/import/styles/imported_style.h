// A style of the styles part, and how table styles format the paragraphs of their cells.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/flags.h"
#include "core/word_values.h"
#include "import/format/paragraph_properties.h"
#include "import/format/run_properties.h"
#include "import/sax/element.h"

namespace nq {

/// The parts of a table that a table style can format apart, with the bit each has in `w:cnfStyle`.
enum class TableCondition : uint16_t {
  kSwCell = 0x1,
  kSeCell = 0x2,
  kNwCell = 0x4,
  kNeCell = 0x8,
  kBand2Horz = 0x10,
  kBand1Horz = 0x20,
  kBand2Vert = 0x40,
  kBand1Vert = 0x80,
  kLastCol = 0x100,
  kFirstCol = 0x200,
  kLastRow = 0x400,
  kFirstRow = 0x800,
  kWholeTable = 0x1000,
};

/// Later conditions override earlier ones.
inline constexpr std::array kConditionOrder = {
    TableCondition::kWholeTable, TableCondition::kBand1Horz, TableCondition::kBand2Horz,
    TableCondition::kBand1Vert,  TableCondition::kBand2Vert, TableCondition::kFirstCol,
    TableCondition::kLastCol,    TableCondition::kFirstRow,  TableCondition::kLastRow,
    TableCondition::kNwCell,     TableCondition::kNeCell,    TableCondition::kSwCell,
    TableCondition::kSeCell};

/// The `w:type` of a `w:tblStylePr`; nothing when it is absent or unknown.
std::optional<TableCondition> ReadStyleCondition(const Element& tblStylePr);

struct StyleProperties {
  ParagraphPropertyList paragraph;
  RunPropertyList run;

  void ApplyTo(Formats& formats, ApplyMode mode) const;
};

struct ConditionalFormat {
  TableCondition condition = TableCondition::kWholeTable;
  StyleProperties properties;
};

struct ImportedStyle {
  StyleIndex index = kNoStyle;
  std::optional<StyleType> type = StyleType::paragraph;  // nothing: a name that the schema lacks
  std::u16string name;                                   // as the host shows it
  std::optional<uint16_t> builtin;                       // a row of the built-in styles
  StyleIndex basedOn = kNoStyle;
  StyleIndex next = kNoStyle;

  bool goesToHost = false;
  uint16_t hostNumber = 0;  // of the default paragraph style when the style does not go to the host

  StyleProperties properties;  // with those of its bases
  Formats formats;             // the properties applied to the document defaults
  std::vector<ConditionalFormat> conditionalFormats;
  std::optional<Element> element;  // the `w:style`, from which tables read their own properties

  /// One of "TOC 1" to "TOC 9" and "TOC Heading".
  bool IsTocStyle() const;
};

/// The formats that a table style gives to all of its table.
void LoadStyleFormats(const ImportedStyle& style, Formats& formats);

/// Adds what a table style says of a cell to which `conditions` apply.
void ApplyConditionalFormats(const ImportedStyle& style, Flags<TableCondition> conditions, Formats& formats);

}  // namespace nq

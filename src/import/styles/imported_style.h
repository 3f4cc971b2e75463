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
  /// Puts a base's properties before these, which override them.
  void PutUnder(const StyleProperties& base);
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

/// Whether a table style, for the whole table or under one of its conditions, gives text a size.
bool GivesTextSize(const ImportedStyle& style);

}  // namespace nq

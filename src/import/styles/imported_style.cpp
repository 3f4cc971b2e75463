/*
 * Applies style properties to formats and layers the conditional parts of a table style over them.
 * For a cell, LoadStyleFormats comes first, as it replaces the formats, and
 * ApplyConditionalFormats then adds to the result. Both go through ApplyCondition.
 */
#include "import/styles/imported_style.h"

#include <algorithm>
#include <utility>

#include "hostdoc/format/builtin_styles.h"

namespace nq {
namespace {

// When a style has several entries for one condition, all are applied in their stored order, so
// the last one wins.
void ApplyCondition(const ImportedStyle& style, TableCondition condition, Formats& formats) {
  for (const ConditionalFormat& conditional : style.conditionalFormats) {
    if (conditional.condition == condition) conditional.properties.ApplyTo(formats, ApplyMode::kPlain);
  }
}

}  // namespace

std::optional<TableCondition> ReadStyleCondition(const Element& tblStylePr) {
  // In the order of StyleCondition.
  using enum TableCondition;
  constexpr std::array<TableCondition, kVocabularySize<StyleCondition>> kConditions = {
      kBand1Horz, kBand1Vert, kBand2Horz, kBand2Vert, kFirstCol, kFirstRow,  kLastCol,
      kLastRow,   kNeCell,    kNwCell,    kSeCell,    kSwCell,   kWholeTable};
  const auto type = ParseName<StyleCondition>(tblStylePr.FindWordAttribute(At::type).value_or(u""));
  return type ? std::optional(kConditions[ToUnderlying(*type)]) : std::nullopt;
}

void StyleProperties::ApplyTo(Formats& formats, ApplyMode mode) const {
  ApplyParagraphProperties(formats.paragraph, paragraph);
  ApplyRunProperties(formats.run, run, mode);
}

void StyleProperties::PutUnder(const StyleProperties& base) {
  // The style's own properties are set aside, the base takes their place, and they are merged back
  // on top. With size 28 over a base of size 24 and bold, the result is size 28 and bold.
  const StyleProperties own = std::exchange(*this, base);
  paragraph.Merge(own.paragraph);
  run.Merge(own.run);
}

bool ImportedStyle::IsTocStyle() const {
  return builtin && (IsBuiltinTocLevel(*builtin) || *builtin == kBuiltinTocHeading);
}

void LoadStyleFormats(const ImportedStyle& style, Formats& formats) {
  formats = style.formats;
  ApplyCondition(style, TableCondition::kWholeTable, formats);
}

void ApplyConditionalFormats(const ImportedStyle& style, Flags<TableCondition> conditions, Formats& formats) {
  // LoadStyleFormats has already applied the whole-table part. Applying it again could undo what
  // was set in between.
  conditions.Clear(TableCondition::kWholeTable);
  // The fixed order settles conflicts: a cell in both the first column and the first row gets the
  // column's format first, and the row's then overrides it.
  for (TableCondition condition : kConditionOrder) {
    if (conditions.Has(condition)) ApplyCondition(style, condition, formats);
  }
}

// Asks the properties, since `formats` also holds the document defaults and cannot show where a
// size came from.
bool GivesTextSize(const ImportedStyle& style) {
  return style.properties.run.size ||
         std::ranges::any_of(style.conditionalFormats, [](const ConditionalFormat& format) {
           return format.properties.run.size.has_value();
         });
}

}  // namespace nq

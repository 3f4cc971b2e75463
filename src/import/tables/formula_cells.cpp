/*
 * Turns a formula field that fills a table cell into the cell's own formula and prepares the
 * numbers it calculates with. FinishTableCellFormula parses the field's tokens and stores the
 * expression, the number format and the directions of its ranges in the cell's data.
 * NormaliseFormulaCells later reads those directions to find the cells that feed each formula, so
 * it must run once the table's formulas are in place. Both passes work on text held by the block
 * builder.
 */
#include "import/tables/formula_cells.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/text.h"
#include "hostdoc/fields/field_payloads.h"
#include "hostdoc/fields/field_type.h"
#include "hostdoc/story/block_builder.h"

namespace nq {
namespace {

// Compared with upper-case text, so the entries must stay in capitals.
constexpr std::array<std::u16string_view, 6> kRangeFunctions = {u"AVERAGE", u"COUNT",   u"MAX",
                                                                u"MIN",     u"PRODUCT", u"SUM"};

struct DirectionKeyword {
  std::u16string_view keyword;
  FormulaDirection direction;
};

constexpr std::array<DirectionKeyword, 4> kDirectionKeywords = {{{u"ABOVE", FormulaDirection::kAbove},
                                                                 {u"BELOW", FormulaDirection::kBelow},
                                                                 {u"LEFT", FormulaDirection::kLeft},
                                                                 {u"RIGHT", FormulaDirection::kRight}}};

// The keyword, the expression, then each switch with its arguments.
std::vector<std::u16string> GroupFormulaTokens(std::span<const std::u16string> tokens) {
  std::vector<std::u16string> groups;
  for (const std::u16string& untrimmed : tokens) {
    const std::u16string_view token = TrimSpaces(untrimmed);
    if (token.empty()) continue;
    // The first two tokens open groups whatever they are; later ones join the last group unless
    // they begin a switch. Tokens `=`, `SUM(A1;`, `B2)`, `\#`, `0.00` become `=`, `SUM(A1; B2)`,
    // `\# 0.00`.
    if (groups.size() < 2 || token.starts_with(u'\\')) {
      groups.emplace_back(token);
    } else {
      groups.back().append(u" ").append(token);
    }
  }
  return groups;
}

// The view returned points into `switches`, so a caller must copy it before those strings go.
std::u16string_view FindNumberFormat(std::span<const std::u16string> switches) {
  constexpr std::u16string_view kSwitch = u"\\#";
  for (const std::u16string_view text : switches) {
    // A bare switch is passed over, so a later one that has a format still counts.
    if (!text.starts_with(kSwitch) || text == kSwitch) continue;
    const std::u16string_view format = TrimSpaces(text.substr(kSwitch.size()));
    // More than two characters are required, so a lone quote is never cut and `""` stays as it is;
    // `"0.00"` gives `0.00`.
    const bool isQuoted = format.size() > 2 && format.starts_with(u'"') && format.ends_with(u'"');
    return isQuoted ? format.substr(1, format.size() - 2) : format;
  }
  return {};
}

std::u16string_view WithoutTrailingBlanks(std::u16string_view text) {
  while (!text.empty() && text.back() <= u' ') text.remove_suffix(1);
  return text;
}

// Whether the text between `before` and `after` is the only argument of a function over a range.
bool IsRangeArgument(std::u16string_view before, std::u16string_view after) {
  while (!after.empty() && after.front() <= u' ') after.remove_prefix(1);
  before = WithoutTrailingBlanks(before);
  if (!after.starts_with(u')') || !before.ends_with(u'(')) return false;
  before = WithoutTrailingBlanks(before.substr(0, before.size() - 1));
  size_t start = before.size();
  while (start > 0 && IsAsciiUpper(before[start - 1])) --start;
  // The scan took the whole run of capitals before the bracket, so `=SUM( ABOVE )` yields `SUM`,
  // while `MYSUM(ABOVE)` matches nothing.
  return std::ranges::find(kRangeFunctions, before.substr(start)) != kRangeFunctions.end();
}

// The length of the number that the text starts with; 0 when it starts with none.
size_t LeadingNumberLength(std::u16string_view text, const FormulaSeparators& separators) {
  const auto isDigitAt = [text](size_t i) { return i < text.size() && IsAsciiDigit(text[i]); };
  size_t end = 0;
  if (text.starts_with(u'+') || text.starts_with(u'-')) {
    // A sign with nothing but spaces after it gives npos, which the digit test below rejects.
    end = text.find_first_not_of(u' ', 1);
  } else if (text.starts_with(separators.decimal)) {
    end = 1;
  }
  if (!isDigitAt(end)) return 0;
  // Has no bounds check of its own: the loop calls it only after finding a digit at the next
  // position. With a decimal point and a thousands comma, `1,234.50 kg` gives 8 and `3, 4` gives
  // 1.
  const auto isSeparatorAt = [&](size_t i) {
    return text[i] == separators.decimal || text[i] == separators.thousands;
  };
  while (isDigitAt(end) || (isDigitAt(end + 1) && isSeparatorAt(end))) ++end;
  return end;
}

class NumberNormaliser {
 public:
  NumberNormaliser(CBlockBuilder& builder, const FormulaSeparators& separators)
      : builder_(builder), separators_(separators) {}

  void NormaliseTable(CTbl& table) const {
    for (TableRow& row : table.rows) {
      // A formula over RIGHT needs the cells after it, so that pass runs forwards; LEFT runs
      // backwards, and BELOW and ABOVE do the same over rows.
      NormaliseAlongRow(row.cells.begin(), row.cells.end(), FormulaDirection::kRight);
      NormaliseAlongRow(row.cells.rbegin(), row.cells.rend(), FormulaDirection::kLeft);
    }
    NormaliseAlongColumns(table.rows.begin(), table.rows.end(), FormulaDirection::kBelow);
    NormaliseAlongColumns(table.rows.rbegin(), table.rows.rend(), FormulaDirection::kAbove);
    table.ForEachNested([this](CTbl& nested, const TableCell&) { NormaliseTable(nested); });
  }

 private:
  template <typename Cells>
  void NormaliseAlongRow(Cells cell, Cells end, FormulaDirection direction) const {
    for (bool isUsed = false; cell != end; ++cell) {
      // Tested before the flag is set, so a formula does not count its own cell among its numbers.
      if (isUsed) NormaliseNumberCell(*cell);
      if (cell->data.directions.Has(direction)) isUsed = true;
    }
  }

  // A column ends at a row with another number of cells.
  template <typename Rows>
  void NormaliseAlongColumns(Rows row, Rows end, FormulaDirection direction) const {
    for (std::vector<bool> isUsed; row != end; ++row) {
      // Also sizes the flags at the first row. After rows of 3 and 3 cells, a row of 2 starts with
      // none set.
      if (isUsed.size() != row->cells.size()) isUsed.assign(row->cells.size(), false);
      for (size_t i = 0; i < isUsed.size(); ++i) {
        if (isUsed[i]) NormaliseNumberCell(row->cells[i]);
        if (row->cells[i].data.directions.Has(direction)) isUsed[i] = true;
      }
    }
  }

  void NormaliseNumberCell(TableCell& cell) const {
    // Cells already turned into formulas are left out, so a number reached from several directions
    // is converted once.
    if (cell.data.type != HostCellType::kText || cell.text.IsEmpty()) return;
    const std::span<char16_t> characters = builder_.Characters({cell.text.first, cell.text.last - 1});
    const std::u16string_view text(characters.data(), characters.size());
    const size_t start = text.find_first_not_of(u" \t");
    if (start == std::u16string_view::npos) return;
    // Only the number itself: the text after it is the reader's, whose commas and semicolons are no
    // separators.
    std::u16string number(text.substr(start, LeadingNumberLength(text.substr(start), separators_)));
    NormalizeFormulaSeparators(number, separators_);
    // Written over the same positions in the builder's text, so the conversion must not make the
    // number longer.
    std::ranges::copy(number, characters.subspan(start).begin());
    cell.data.type = HostCellType::kFormula;
  }

  CBlockBuilder& builder_;
  const FormulaSeparators& separators_;
};

}  // namespace

std::optional<CellFormula> ParseFormulaField(std::span<const std::u16string> tokens) {
  // The host cannot calculate with a field inside the formula, and Word gets it back only from the field.
  const auto holdsField = [](const std::u16string& token) {
    return token.find(kInnerFieldBegin) != token.npos;
  };
  if (std::ranges::any_of(tokens, holdsField)) return std::nullopt;
  const std::vector<std::u16string> groups = GroupFormulaTokens(tokens);
  // The size test comes first because the others index the groups. A switch straight after the
  // keyword means that there is no expression.
  if (groups.size() < 2 || FieldTypeFromName(groups[0]) != FieldType::kFormula ||
      groups[1].starts_with(u'\\')) {
    return std::nullopt;
  }
  // The format is copied here because it is a view into `groups`, which ends with this function.
  return CellFormula{groups[1], std::u16string(FindNumberFormat(std::span(groups).subspan(2)))};
}

Flags<FormulaDirection> ConvertTableFormula(std::u16string_view expression) {
  const std::u16string upper = ToUpperAscii(expression);
  const std::u16string_view text = upper;
  Flags<FormulaDirection> directions;
  for (const auto& [keyword, direction] : kDirectionKeywords) {
    // Every occurrence is tried, so `sum(above)+max(left)` sets both directions.
    for (size_t at = text.find(keyword); at != std::u16string_view::npos; at = text.find(keyword, at + 1)) {
      if (IsRangeArgument(text.substr(0, at), text.substr(at + keyword.size()))) directions.Set(direction);
    }
  }
  return directions;
}

void FinishTableCellFormula(uint32_t fieldId, TableCell& cell, CBlockBuilder& builder,
                            const FormulaSeparators& separators) {
  const CharRange result{cell.text.first, builder.Length() - 1};
  const HostRecord* record = builder.FindHostRecord(fieldId);
  // The field must cover exactly the cell's text; with other text beside it, it stays a field.
  if (!record || builder.Runs().GetAttributeRange(fieldId) != result) return;
  std::optional<CellFormula> formula = ParseFormulaField(ReadFieldTokens(record->payload));
  if (!formula) return;

  // Nothing has been changed up to here, so a field that fails a check leaves the cell as it was.
  cell.data.type = HostCellType::kFormula;
  cell.data.directions.Set(ConvertTableFormula(formula->expression));
  // Separators are converted before the texts are interned, since the cell keeps what InternText
  // returns.
  NormalizeFormulaSeparators(formula->numberFormat, separators);
  NormalizeFormulaSeparators(formula->expression, separators);
  cell.data.numberFormat = builder.Tables().InternText(formula->numberFormat);
  cell.data.formula = builder.Tables().InternText(formula->expression);
  // The result stays as the cell's text: it is what the cell shows until the formula is calculated again.
  builder.RemoveRunAttribute(fieldId);
}

void NormaliseFormulaCells(CTbl& table, CBlockBuilder& builder, const FormulaSeparators& separators) {
  NumberNormaliser(builder, separators).NormaliseTable(table);
}

}  // namespace nq

// Calculated cells. Word keeps a formula as a field in the cell's text, the host as a property of the cell.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "import/parts/formula_separators.h"
#include "import/tables/table_model.h"

namespace nq {

class CBlockBuilder;

struct CellFormula {
  std::u16string expression;
  std::u16string numberFormat;
};

/// From the tokens of a stored field; nothing unless it is an "=" field with an expression and no field
/// inside.
std::optional<CellFormula> ParseFormulaField(std::span<const std::u16string> tokens);

/// The directions in which the expression's functions, such as SUM(ABOVE), take their numbers.
Flags<FormulaDirection> ConvertTableFormula(std::u16string_view expression);

/// Makes the field the formula of the cell that has just been read, if it is all that the cell holds. Its
/// result stays as plain text.
void FinishTableCellFormula(uint32_t fieldId, TableCell& cell, CBlockBuilder& builder,
                            const FormulaSeparators& separators);

/// Rewrites the numbers that formulas calculate with, in nested tables too, with the host's separators.
void NormaliseFormulaCells(CTbl& table, CBlockBuilder& builder, const FormulaSeparators& separators);

}  // namespace nq

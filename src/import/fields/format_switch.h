// The keywords of the \* switch, which say how a field shows its result.
#pragma once

#include <optional>
#include <string_view>

#include "hostdoc/format/paragraph_record.h"
#include "import/fields/instruction.h"

namespace nq {

struct FieldFormatKeyword {
  std::u16string_view name;
  /// The nearest that the host has to a number format; kNone for a keyword that is none.
  HostNumberingKind numbers = HostNumberingKind::kDecimal;
};

/// In any letter case, and in the spellings of some localised versions of Word. Null for an unknown keyword.
const FieldFormatKeyword* LookupFieldFormatKeyword(std::u16string_view keyword);

/// The first number format among the switches, unless an unknown keyword comes before it.
std::optional<HostNumberingKind> GetFieldNumberFormat(const FieldInstruction& instruction);

}  // namespace nq

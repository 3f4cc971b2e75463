// The number and list separators that a document's formulas are written with.
#pragma once

#include <string>

namespace nq {

/// A separator is 0 where it is not known.
struct FormulaSeparators {
  char16_t decimal = 0;
  char16_t thousands = 0;
  char16_t list = 0;
};

/// Completes what the document's settings state from the separators of the user's locale.
FormulaSeparators LoadLocaleSeparators(FormulaSeparators document, const FormulaSeparators& locale);

/// The host expects a decimal point, and commas for both thousands and lists.
void NormalizeFormulaSeparators(std::u16string& formula, const FormulaSeparators& document);

}  // namespace nq

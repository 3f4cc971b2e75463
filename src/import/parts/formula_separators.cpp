#include "import/parts/formula_separators.h"

namespace nq {
namespace {

/// The settings do not state the thousands separator, so it is inferred from the other two.
char16_t InferThousandsSeparator(const FormulaSeparators& document, const FormulaSeparators& locale) {
  if (document.decimal == locale.decimal && document.list == locale.list) return locale.thousands;
  if (document.decimal == u'.' && document.list == u',') return u',';
  if (document.decimal == u',' && document.list == u';') return u'.';
  return locale.thousands;
}

}  // namespace

FormulaSeparators LoadLocaleSeparators(FormulaSeparators document, const FormulaSeparators& locale) {
  if (!document.decimal) document.decimal = locale.decimal;
  if (!document.list) document.list = locale.list;
  document.thousands = InferThousandsSeparator(document, locale);

  if (!document.decimal) document.decimal = u'.';
  if (!document.thousands) document.thousands = u',';
  if (!document.list) document.list = u',';
  return document;
}

void NormalizeFormulaSeparators(std::u16string& formula, const FormulaSeparators& document) {
  for (char16_t& c : formula) {
    if (c == document.decimal) {
      c = u'.';
    } else if (c == document.thousands || c == document.list) {
      c = u',';
    }
  }
}

}  // namespace nq

/*
 * Completes a shape's own outline from its style, changing only the line and leaving the style as
 * it is.
 */
#include "import/ooxml/line.h"

namespace nq::ooxml {
namespace {

// A preset dash without a value takes the style's value, a missing dash takes the style's whole
// dash, and a custom list stays.
void InheritDash(CT_LineProperties& line, const CT_LineProperties& style) {
  auto* own = std::get_if<CT_PresetLineDashProperties>(&line.dash);
  const auto* styled = std::get_if<CT_PresetLineDashProperties>(&style.dash);
  if (own && styled) InheritValue(own->val, styled->val);
  if (std::holds_alternative<std::monostate>(line.dash)) line.dash = style.dash;
}

void InheritLineEnd(CT_LineEndProperties& end, const CT_LineEndProperties& style) {
  if (!end.type) {
    // Without a type, the end's own sizes are replaced too.
    end = style;
  } else if (end.type == style.type) {
    InheritValue(end.w, style.w);
    InheritValue(end.len, style.len);
  }
}

}  // namespace

void InheritLineProperties(CT_LineProperties& line, const CT_LineProperties& style) {
  InheritValue(line.w, style.w);
  InheritValue(line.cap, style.cap);
  InheritValue(line.cmpd, style.cmpd);
  InheritValue(line.algn, style.algn);
  InheritFillProperties(line.fill, style.fill);
  InheritDash(line, style);
  InheritValue(line.join, style.join);
  // This must follow the join's inheritance: a missing join now equals the style's and brings its
  // limit, while `round` against `miter` does not.
  if (line.join == style.join) InheritValue(line.miterLim, style.miterLim);
  InheritLineEnd(line.headEnd, style.headEnd);
  InheritLineEnd(line.tailEnd, style.tailEnd);
}

}  // namespace nq::ooxml

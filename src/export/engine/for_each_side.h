// The four sides of a cell or a page, with their element names and in the order that the schema gives them.
#pragma once

#include "core/names.h"
#include "core/sides.h"

namespace nq::exp {

/// Calls `visit` with each side's name and that side of each of `values`.
template <class Visit, class... Values>
void ForEachSide(Visit visit, const Sides<Values>&... values) {
  visit(El::top, values.top...);
  visit(El::left, values.left...);
  visit(El::bottom, values.bottom...);
  visit(El::right, values.right...);
}

}  // namespace nq::exp

// The properties of a stored content control are not copied but filtered: only what Word knows gets through.
#pragma once

#include "xml/tree.h"

namespace nq::exp {

/// Whether `stored` is a w:sdt that has properties at all.
bool HasControlProperties(xml::Node stored);

/// Adds the filtered w:sdtPr and w:sdtEndPr of `stored` to `sdt`, in the transitional namespace.
void CopyControlProperties(xml::Node stored, xml::Node sdt);

}  // namespace nq::exp

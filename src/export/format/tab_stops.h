// The w:tabs of a paragraph or a style.
#pragma once

#include <cstdint>

#include "hostdoc/format/paragraph_record.h"
#include "xml/tree.h"

namespace nq::exp {

/// Sets the stops that the base lacks and clears those that only the base has; adds nothing when the two
/// agree. `base` may be null.
void WriteTabStops(xml::Node pPr, const HostParaFormatEx& format, const HostParaFormatEx* base,
                   int64_t textWidth);

}  // namespace nq::exp

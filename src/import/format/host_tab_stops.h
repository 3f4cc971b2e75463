// The fourteen tab stops that the host gets for a paragraph: its own, the one at a hanging indent, and
// defaults.
#pragma once

#include "import/format/host_paragraph.h"

namespace nq {

/// Fills `host.tabs`. The indents and flags of `host` are read; a stop beyond the end indent in a table of
/// contents removes that indent.
void BuildHostTabStops(const TabStops& stops, bool isListItem, const ParagraphContext& context,
                       const DocumentSettings& settings, HostParaFormatEx& host);

}  // namespace nq

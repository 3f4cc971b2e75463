// A run format as the host's font and run records.
#pragma once

#include "hostdoc/format/font_record.h"
#include "hostdoc/format/run_record.h"
#include "import/format/char_format.h"
#include "import/format/font_selector.h"

namespace nq {

HostFontRecord BuildHostFont(const CharFormat& format, const RunFontState& state, const FontList& fonts);

/// Gives the raise, the colours and the language; place, font, style and field are the caller's.
BlockRun BuildHostRun(const CharFormat& format, const RunFontState& state, const Theme& theme);

/// The colours and raise of a style: as for a run, but automatic text stays automatic on dark shading.
BlockRun BuildHostStyleRun(const CharFormat& format, const Theme& theme);

}  // namespace nq

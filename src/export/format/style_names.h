// Which host style stands for which built-in style, and names for the others that collide with nothing.
#pragma once

#include <span>

#include "export/format/style_table.h"

namespace nq::exp {

/// Takes entries whose name and id are both the host's name, and leaves their final names, ids and built-in
/// rows. No two entries that are written share a name or an id.
void AssignStyleNames(std::span<ExportStyleEntry> entries);

}  // namespace nq::exp

// The bookmarks that a document refers to: the targets of its cross-references and of its links within it.
#pragma once

#include "core/string_pool.h"
#include "import/sax/element.h"

namespace nq {

/// Adds the name of every bookmark that a field or link inside `story` refers to, in lower case: Word finds a
/// bookmark whatever the case of the name that refers to it.
void CollectBookmarkReferences(const Element& story, CStringPool& references);

}  // namespace nq

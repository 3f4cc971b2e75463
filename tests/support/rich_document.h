// One package that reaches most of what an import reads and an export writes.
#pragma once

#include "support/docx.h"

namespace nq::test {

/// Styles, a list, a table with merged cells, fields, links, bookmarks, a form field, a picture, shapes and
/// text boxes, a header and a footer, properties and protection.
Docx RichDocument();

}  // namespace nq::test

// The instruction texts of the host's fields.
#pragma once

#include <optional>
#include <string>

#include "export/model/field_spans.h"
#include "export/model/toc_fields.h"
#include "package/uri.h"

namespace nq::exp {

/// Nothing for a field of which only the shown text is written, and for bookmarks, form fields and content
/// controls. Links are made relative to `folder`. Fails with 9 for an instruction field with an empty one.
std::optional<std::u16string> BuildFieldInstruction(const FieldSpan& span, const Uri& folder,
                                                    const TocTargets& tocTargets);

/// The field with which Word calculates a cell's formula. An empty number format is left out.
std::u16string BuildFormulaInstruction(std::u16string_view formula, std::u16string_view numberFormat);

}  // namespace nq::exp

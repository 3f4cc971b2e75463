// Tracked changes: `w:ins` and `w:del`, and `w:moveTo` and `w:moveFrom`, which the host takes for those two.
#pragma once

#include <optional>

#include "hostdoc/format/range_records.h"

namespace nq {

class CStringPool;
class Element;

/// kNone for an element that is no tracked change.
HostRevisionKind RevisionKindOf(const Element& element);

/// The kind, author and time of a tracked change; its range is left to the caller.
HostRevisionRecord ReadRevisionAttributes(const Element& revision, CStringPool& authors);

/// The same for a child of the properties of a paragraph mark or table row. Nothing for other elements, and
/// for a change without a numeric id.
std::optional<HostRevisionRecord> ReadPropertyRevision(const Element& element, CStringPool& authors);

}  // namespace nq

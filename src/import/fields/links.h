// Where a w:hyperlink or a HYPERLINK field leads. Targets are only ever text; nothing here opens one.
#pragma once

#include <optional>
#include <string>

#include "import/fields/instruction.h"
#include "import/sax/element.h"
#include "package/relationships.h"
#include "package/uri.h"

namespace nq {

struct LinkTarget {
  std::u16string address;  // empty for a link within the document
  std::u16string anchor;
};

/// Nothing when the element names a relationship that is no external link.
std::optional<LinkTarget> ReadLinkTarget(const Element& hyperlink, const Relationships& relationships);
LinkTarget ReadLinkTarget(const FieldInstruction& instruction);

/// The HYPERLINK field that says the same as the element.
FieldInstruction MakeLinkInstruction(const Element& hyperlink, const LinkTarget& target);

/// The address with its anchor, against the document's folder. Empty when it is unusable.
std::u16string ResolveLink(const LinkTarget& target, const Uri& location);

}  // namespace nq

// Looking ahead in a story, for what must be known before its text is read.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "import/sax/element.h"

namespace nq {

/// The `w:sectPr` with which a paragraph ends its section.
std::optional<Element> SectionPropertiesOf(const Element& paragraph);

/// Every `w:sectPr` that counts, in order: those of paragraphs outside tables, and the body's own.
std::vector<Element> FindSectionProperties(const Element& body);

/// The paragraph that the story ends with; nothing when it ends with a table.
std::optional<Element> FindFinalParagraph(const Element& story);

bool ParagraphHasText(const Element& paragraph);

/// The ordinals of the `w:fldChar` begins that no end closes, in order. A text box is a story of its own.
std::vector<uint32_t> FindUnendedFieldBegins(const Element& story);

/// The `w:ptab` of the paragraph's runs, in order; those of text boxes in it belong to their own stories.
std::vector<Element> FindPositionalTabs(const Element& paragraph);

}  // namespace nq

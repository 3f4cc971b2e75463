// Reading the sections of a document, and the page colour that they all share.
#pragma once

#include <vector>

#include "core/color.h"
#include "import/engine/section_record.h"

namespace nq {

class Element;
class Relationships;

/// A body that describes no section has one with the defaults.
std::vector<SectionRecord> ReadSections(const Element& body, const Relationships& relationships,
                                        const DocumentSettings& settings);

/// Of `w:background`. The host has plain colours only: a fill effect inside it (a gradient, texture or
/// picture) gives way to the flat colour that the element names beside it.
Color ReadDocumentBackground(const Element& background, const Theme& theme);

}  // namespace nq

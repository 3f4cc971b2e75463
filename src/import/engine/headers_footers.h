// Headers and footers: reading each part once, and settling which section shows which.
#pragma once

#include <functional>
#include <memory>
#include <span>

#include "hostdoc/block/assembly.h"
#include "import/engine/story_context.h"

namespace nq {

class SourcePackage;

/// Gives the block of a `w:hdr` or `w:ftr`. The element and the place's relationships last only for the call.
using HeaderStoryReader =
    std::function<std::shared_ptr<TBlock>(const Element& story, const StoryPlace& place)>;

/// Gives each slot that names a part its block, or points it to the earlier section that has it. A section
/// whose page numbers differ in style or start from those of the part it shows gets a reading of its own,
/// named or inherited, since the host keeps them in the part's page-number fields. `hosts` has one entry for
/// each of `sections`.
void ReadHeadersFooters(const SourcePackage& package, std::span<const SectionRecord> sections,
                        const HeaderStoryReader& readStory, std::span<HostSection> hosts);

/// Adds the bookmarks that the headers and footers of `sections` refer to, which the body must keep although
/// it is read before them.
void CollectHeaderFooterReferences(const SourcePackage& package, std::span<const SectionRecord> sections,
                                   CStringPool& references);

/// Completes the other slots. In a package they inherit, or stay blank; the host must be told so for each.
void PrepareSectionStories(std::span<const SectionRecord> sections, const DocumentSettings& settings,
                           std::span<HostSection> hosts);

}  // namespace nq

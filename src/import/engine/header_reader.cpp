#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "import/engine/headers_footers.h"
#include "import/fields/bookmark_references.h"
#include "import/parts/source_package.h"

namespace nq {
namespace {

/// Follows one slot through the sections.
class HeaderSlotReader {
 public:
  HeaderSlotReader(HeaderSlot slot, const SourcePackage& package, const HeaderStoryReader& readStory)
      : slot_(slot), package_(package), readStory_(readStory) {}

  void ReadNext(size_t index, const SectionRecord& section, std::span<HostSection> hosts) {
    const std::u16string_view name = TakePartName(section);
    const bool continues = !name.empty() && name == previousName_;
    previousName_ = name;
    if (name.empty() || unusable_.contains(name)) return;

    HostSectionSlot& host = hosts[index].slots[slot_];
    if (continues && hosts[index - 1].slots[slot_].link == 0) {
      host.sameAsPrevious = true;
    } else if (const auto owner = ownerNumbers_.find(name); owner != ownerNumbers_.end()) {
      host.link = owner->second;
    } else if (std::shared_ptr<TBlock> block = ReadPart(name, index)) {
      hosts[index].blocks[slot_] = std::move(block);
      ownerNumbers_.emplace(name, static_cast<uint32_t>(index + 1));
    } else {
      unusable_.insert(name);
    }
  }

 private:
  /// A first-page part that its section does not show waits for the next section that has a title page.
  std::u16string_view TakePartName(const SectionRecord& section) {
    if (!section.headerParts[slot_].empty()) waitingName_ = section.headerParts[slot_];
    if (IsFirstPageSlot(slot_) && !section.hasTitlePage) return {};
    return std::exchange(waitingName_, {});
  }

  /// Null for a part that is missing, or is no header where one is wanted or no footer.
  std::shared_ptr<TBlock> ReadPart(std::u16string_view name, size_t section) const {
    const Relationships relationships = package_.Reader().ReadPartRelationships(name);
    const std::optional<ParsedPart> part = package_.ParsePart(name);
    if (!part || !part->Root().Is(Ns::w, IsFooterSlot(slot_) ? El::ftr : El::hdr)) return nullptr;
    return readStory_(part->Root(), {StoryKind::kHeaderFooter, &relationships, section});
  }

  HeaderSlot slot_;
  const SourcePackage& package_;
  const HeaderStoryReader& readStory_;
  std::u16string_view waitingName_;
  std::u16string_view previousName_;
  std::unordered_map<std::u16string_view, uint32_t> ownerNumbers_;
  std::unordered_set<std::u16string_view> unusable_;
};

}  // namespace

void ReadHeadersFooters(const SourcePackage& package, std::span<const SectionRecord> sections,
                        const HeaderStoryReader& readStory, std::span<HostSection> hosts) {
  std::vector<HeaderSlotReader> slots;
  slots.reserve(kHeaderSlots.size());
  for (const HeaderSlot slot : kHeaderSlots) slots.emplace_back(slot, package, readStory);
  for (size_t index = 0; index < sections.size(); ++index) {
    for (HeaderSlotReader& slot : slots) slot.ReadNext(index, sections[index], hosts);
  }
}

void CollectHeaderFooterReferences(const SourcePackage& package, std::span<const SectionRecord> sections,
                                   CStringPool& references) {
  std::unordered_set<std::u16string_view> seen;
  for (const SectionRecord& section : sections) {
    for (const std::u16string& name : section.headerParts.values) {
      if (name.empty() || !seen.insert(name).second) continue;
      if (const std::optional<ParsedPart> part = package.ParsePart(name)) {
        CollectBookmarkReferences(part->Root(), references);
      }
    }
  }
}

}  // namespace nq

#include <algorithm>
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

/// Each reading of a part costs as much as the part; a section that numbers its pages in a way of its own
/// asks for one more, and this many are enough for the ways that real documents mix.
constexpr size_t kMaxReadingsOfAPart = 8;

/// A page number in a header or footer keeps the style, and the start, of the section that it was read for.
bool NumbersPagesAlike(const SectionRecord& section, const SectionRecord& owner) {
  return section.pageNumberFormat == owner.pageNumberFormat &&
         (!section.restartsPageNumbers || section.pageNumberStart == owner.pageNumberStart);
}

/// Follows one slot through the sections.
class HeaderSlotReader {
 public:
  HeaderSlotReader(HeaderSlot slot, const SourcePackage& package, const HeaderStoryReader& readStory)
      : slot_(slot), package_(package), readStory_(readStory) {}

  void ReadNext(size_t index, std::span<const SectionRecord> sections, std::span<HostSection> hosts) {
    const SectionRecord& section = sections[index];
    const std::u16string_view own = TakePartName(section);
    const bool continues = !own.empty() && own == previousName_;
    previousName_ = own;
    if (!own.empty()) shownName_ = own;
    const bool shows = !IsFirstPageSlot(slot_) || section.hasTitlePage;
    if (!shows || shownName_.empty() || unusable_.contains(shownName_)) return;

    HostSectionSlot& host = hosts[index].slots[slot_];
    const bool showsAlike = shownOwner_ != 0 && NumbersPagesAlike(section, sections[shownOwner_ - 1]);
    if (own.empty() && showsAlike) return;  // it inherits, as the settling of the slots says
    if (continues && showsAlike && hosts[index - 1].slots[slot_].link == 0) {
      host.sameAsPrevious = true;
    } else if (const uint32_t owner = FindOwner(section, sections)) {
      host.link = shownOwner_ = owner;
    } else if (std::shared_ptr<TBlock> block = ReadPart(shownName_, index)) {
      hosts[index].blocks[slot_] = std::move(block);
      owners_[shownName_].push_back(shownOwner_ = static_cast<uint32_t>(index + 1));
    } else {
      unusable_.insert(shownName_);
    }
  }

 private:
  /// A first-page part that its section does not show waits for the next section that has a title page.
  std::u16string_view TakePartName(const SectionRecord& section) {
    if (!section.headerParts[slot_].empty()) waitingName_ = section.headerParts[slot_];
    if (IsFirstPageSlot(slot_) && !section.hasTitlePage) return {};
    return std::exchange(waitingName_, {});
  }

  /// The number of an earlier section that has the shown part and numbers its pages alike, the one shown last
  /// if it does; 0 for none. When the part was read too often, the last reading does.
  uint32_t FindOwner(const SectionRecord& section, std::span<const SectionRecord> sections) const {
    const auto found = owners_.find(shownName_);
    if (found == owners_.end()) return 0;
    const std::vector<uint32_t>& owners = found->second;
    const auto isAlike = [&](uint32_t owner) { return NumbersPagesAlike(section, sections[owner - 1]); };
    if (std::find(owners.begin(), owners.end(), shownOwner_) != owners.end() && isAlike(shownOwner_))
      return shownOwner_;
    if (const auto alike = std::find_if(owners.begin(), owners.end(), isAlike); alike != owners.end())
      return *alike;
    return owners.size() < kMaxReadingsOfAPart ? 0 : owners.back();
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
  std::u16string_view shownName_;  // the part that the last section showing the slot shows
  uint32_t shownOwner_ = 0;        // the section whose reading of it shows there
  std::unordered_map<std::u16string_view, std::vector<uint32_t>> owners_;  // the sections that read a part
  std::unordered_set<std::u16string_view> unusable_;
};

}  // namespace

void ReadHeadersFooters(const SourcePackage& package, std::span<const SectionRecord> sections,
                        const HeaderStoryReader& readStory, std::span<HostSection> hosts) {
  std::vector<HeaderSlotReader> slots;
  slots.reserve(kHeaderSlots.size());
  for (const HeaderSlot slot : kHeaderSlots) slots.emplace_back(slot, package, readStory);
  for (size_t index = 0; index < sections.size(); ++index) {
    for (HeaderSlotReader& slot : slots) slot.ReadNext(index, sections, hosts);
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

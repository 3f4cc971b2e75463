/*
 * Divides the main text into sections and translates the host's headers and footers into Word's
 * scheme, where a slot without a part inherits from the section before. SectionListBuilder walks
 * the blocks, checks their ranges and resolves links between slots; the passes after it work on
 * the finished list. Their order matters: slots are first spelled out in full, then repeats are
 * dropped again, then the first section's blanks, and page numbers are sought last. Stories are
 * compared by address throughout.
 */
#include "export/model/export_sections.h"

#include <algorithm>

#include "core/error.h"
#include "hostdoc/fields/field_payloads.h"

namespace nq::exp {
namespace {

constexpr int32_t kDefaultHeaderDistance = 567;

/// The three headers, or the three footers.
struct SlotFamily {
  HeaderSlot ordinary;
  HeaderSlot even;
  HeaderSlot first;
};
constexpr SlotFamily kHeaderFamily{HeaderSlot::kHeader, HeaderSlot::kEvenHeader, HeaderSlot::kFirstHeader};
constexpr SlotFamily kFooterFamily{HeaderSlot::kFooter, HeaderSlot::kEvenFooter, HeaderSlot::kFirstFooter};

/// Keeps a section that has no header from inheriting the previous one's.
const HostBlockChain* EmptyHostTextBlock() {
  // The image and the story are static, so each call returns the same address. IsReal and
  // LeaveRepeatsToInheritance recognise the empty story by that address.
  static const Bytes kImage = [] {
    Bytes image;
    ByteWriter out(image);
    MakeEmptyHeaderFooterBlock().Write(out);
    return image;
  }();
  static const HostBlockChain kStory = [] {
    ByteReader in(kImage);
    return ReadHostBlockChain(in, 1);
  }();
  return &kStory;
}

bool IsReal(const HeaderFooter& slot) { return slot.story && slot.story != EmptyHostTextBlock(); }

HeaderFooter OwnHeaderFooter(const HostSectionEntry& entry, HeaderSlot slot) {
  if (entry.stories[slot].empty()) return {};
  return {&entry.stories[slot], entry.slots[slot].pageObjects};
}

/// What each section's slot shows once its links are followed; nothing for links that lead nowhere or in a
/// circle.
std::vector<HeaderFooter> FollowSlotLinks(std::span<const HostSectionEntry> entries, HeaderSlot slot) {
  // A link is the number of an entry counted from 1, and 0 means that the entry shows its own
  // story. Visited entries are shared by all starts, so each is walked once. With links 2, 0, 1
  // the first start passes entries 0 and 1 and gives both the story of entry 1; the start at 2
  // stops at the visited entry 0 and copies its result.
  std::vector<HeaderFooter> shown(entries.size());
  std::vector<bool> visited(entries.size());
  std::vector<size_t> way;
  for (size_t start = 0; start < entries.size(); ++start) {
    size_t index = start;
    for (way.clear(); index < entries.size() && !visited[index];) {
      visited[index] = true;
      way.push_back(index);
      const uint32_t link = entries[index].slots[slot].link;
      if (link == 0) {
        shown[index] = OwnHeaderFooter(entries[index], slot);
      } else {
        index = link - 1;
      }
    }
    // A link past the last entry leaves the whole way empty. A circle ends at an entry that was
    // visited but never filled, so the copy below leaves it empty as well.
    if (index >= entries.size()) continue;
    for (const size_t passed : way) shown[passed] = shown[index];
  }
  return shown;
}

// The first-page distance counts only when the entry's own first-page story is the sole one of its
// family; links are not followed here. A negative distance means that none is set.
int32_t HeaderDistance(const HostSectionEntry& entry, const SlotFamily& family, int16_t ordinary,
                       int16_t firstPage) {
  const bool onlyFirstPage = !entry.stories[family.first].empty() && entry.stories[family.ordinary].empty() &&
                             entry.stories[family.even].empty();
  const int16_t distance = onlyFirstPage ? firstPage : ordinary;
  return distance < 0 ? kDefaultHeaderDistance : distance;
}

class SectionListBuilder {
 public:
  explicit SectionListBuilder(const DocumentSetup& setup) : setup_(setup), entries_(setup.document.sections) {
    // Without ranges in the first block, AddBlock puts the text in section 1, so one entry is
    // enough: the first there is, or a blank one. A later block that names section 2 then fails in
    // AddSection.
    if (setup.document.blocks.Front()->sections.empty()) UseOneEntryOnly();
    for (const HeaderSlot slot : kHeaderSlots) shown_[slot] = FollowSlotLinks(entries_, slot);
  }

  ExportSections Build() {
    for (const HostBlockView& block : setup_.document.blocks) AddBlock(block);
    return std::move(sections_);
  }

 private:
  void UseOneEntryOnly() {
    static const HostSectionEntry kBlank = [] {
      HostSectionEntry blank;
      blank.margins = {};
      return blank;
    }();
    entries_ = entries_.empty() ? std::span(&kBlank, 1) : entries_.first(1);
  }

  void AddBlock(const HostBlockView& block) {
    static constexpr SectionRange kOnlySection{1, 1, 1};
    const bool hasRanges = !block.sections.empty();
    // Once a block has had ranges, the following ones need them too.
    if (!hasRanges && sawRanges_) ThrowError(ErrorCode::kCorrupt);
    sawRanges_ = hasRanges;
    const auto ranges = hasRanges ? std::span(block.sections) : std::span(&kOnlySection, 1);
    if (ranges.front().first != 1 || ranges.front().last == 0) ThrowError(ErrorCode::kCorrupt);

    if (ranges.front().section != hostNumber_ || block.index == 0) {
      // This runs before the new block's entry is added, so the end is recorded in the previous
      // block, at its full length.
      if (block.index > 0) EndSection(setup_.document.blocks.LengthOf(block.index - 1));
      AddSection(ranges.front().section);
    }
    sections_.blocks.emplace_back();
    // Each boundary between two ranges closes one section and opens the next. In a first block
    // with ranges 1 to 10 and 11 to 20, the end is section 0 at position 10, and the rest belongs
    // to section 1.
    for (size_t index = 1; index < ranges.size(); ++index) {
      EndSection(ranges[index - 1].last);
      AddSection(ranges[index].section);
    }
    sections_.blocks.back().rest = sections_.list.size() - 1;
  }

  void EndSection(uint32_t last) {
    std::vector<SectionEnd>& ends = sections_.blocks.back().ends;
    // Taking the larger value keeps the ends ascending even if the ranges run backwards: 7 after
    // 10 is stored as 10.
    ends.push_back({sections_.list.size() - 1, ends.empty() ? last : std::max(last, ends.back().last)});
  }

  // Host numbers count from 1. A range that repeats the current number still becomes a section of
  // its own, copied from the one before.
  void AddSection(uint32_t hostNumber) {
    if (hostNumber == 0 || hostNumber > entries_.size()) ThrowError(ErrorCode::kCorrupt);
    const ExportSection section =
        hostNumber == hostNumber_ ? sections_.list.back() : MakeSection(hostNumber - 1);
    sections_.list.push_back(section);
    hostNumber_ = hostNumber;
  }

  ExportSection MakeSection(size_t index) {
    const HostSectionEntry& entry = entries_[index];
    ExportSection section;
    section.host = &entry;
    section.page = setup_.page.With(entry.pageWidth, entry.pageHeight, entry.margins).Fitted();
    section.headerDistance =
        HeaderDistance(entry, kHeaderFamily, entry.headerDistance, entry.firstHeaderDistance);
    section.footerDistance =
        HeaderDistance(entry, kFooterFamily, entry.footerDistance, entry.firstFooterDistance);
    if (entry.flags.Has(HostSectionFlag::kRestartsNumbering)) section.pageNumberStart = 1;
    for (const HeaderSlot slot : kHeaderSlots) {
      HeaderFooter& shown = section.slots[slot] = shown_[slot][index];
      // The previous section is the one before it in the text, already resolved, not the
      // neighbouring entry in the host's table. A slot with a link of its own doesn't fall back to
      // it, even if the link led nowhere.
      const bool repeatsPrevious = entry.slots[slot].sameAsPrevious && entry.slots[slot].link == 0;
      if (!shown.story && repeatsPrevious && !sections_.list.empty()) {
        shown = sections_.list.back().slots[slot];
      }
      if (shown.story && IsFirstPageSlot(slot)) section.hasTitlePage = true;
      // Unlike the title page, this setting holds for the whole document: one even header or
      // footer in any section switches it on, and SpellOutSlots then fills the even slots
      // everywhere.
      if (shown.story && IsEvenSlot(slot)) sections_.evenAndOddHeaders = true;
    }
    return section;
  }

  const DocumentSetup& setup_;
  std::span<const HostSectionEntry> entries_;
  PerSlot<std::vector<HeaderFooter>> shown_;
  ExportSections sections_;
  uint32_t hostNumber_ = 0;
  bool sawRanges_ = false;
};

void StopInheritance(ExportSection* next, HeaderSlot slot) {
  if (next && !next->slots[slot].story) next->slots[slot].story = EmptyHostTextBlock();
}

/// The host shows the ordinary header where an even or first-page one is missing, and none where all are.
/// Word does neither.
void SpellOutSlots(ExportSections& sections, const SlotFamily& family) {
  // Runs forwards, since each section may put the empty story into the next. IsReal treats that
  // story as missing, so the next section can still replace it with its own ordinary header. If
  // section 0 has only an ordinary header and even pages are on, its even slot gets a copy, and a
  // bare section 1 gets the empty story in both slots.
  for (size_t index = 0; index < sections.list.size(); ++index) {
    PerSlot<HeaderFooter>& slots = sections.list[index].slots;
    ExportSection* next = index + 1 < sections.list.size() ? &sections.list[index + 1] : nullptr;
    const bool hasOrdinary = IsReal(slots[family.ordinary]);
    if (hasOrdinary) StopInheritance(next, family.ordinary);
    if (sections.evenAndOddHeaders) {
      if (hasOrdinary && !IsReal(slots[family.even])) slots[family.even] = slots[family.ordinary];
      if (IsReal(slots[family.even])) StopInheritance(next, family.even);
    }
    if (sections.list[index].hasTitlePage && hasOrdinary && !IsReal(slots[family.first])) {
      slots[family.first] = slots[family.ordinary];
      if (next && next->hasTitlePage) StopInheritance(next, family.first);
    }
  }
}

// Stories A, A, none, B, B become A, none, none, B, none. A slot without a story doesn't change
// what is inherited. Page objects are dropped together with the repeated story.
void LeaveRepeatsToInheritance(std::vector<ExportSection>& sections, HeaderSlot slot) {
  const HostBlockChain* inherited = nullptr;
  for (ExportSection& section : sections) {
    HeaderFooter& own = section.slots[slot];
    if (own.story == inherited) own = {};
    if (own.story) inherited = own.story;
  }
}

/// An empty header or footer only keeps a section from inheriting; the first section has nothing to inherit,
/// and Word shows its missing parts as empty ones.
void LeaveBlanksOfFirstSection(ExportSection& first) {
  for (HeaderFooter& slot : first.slots.values) {
    const bool isBlank = slot.story && slot.pageObjects.empty() && slot.story->Count() == 1 &&
                         slot.story->LengthOf(0) == 0 && slot.story->Front()->anchoredObjects.empty();
    if (isBlank) slot = {};
  }
}

// Looks only at the first block of each story and takes the first page-number field in slot order.
std::optional<uint32_t> FindPageNumberStart(const ExportSection& section) {
  for (const HeaderFooter& slot : section.slots.values) {
    if (!slot.story) continue;
    const HostBlockChain::Block first = slot.story->Front();
    for (const HostRecord& record : first->records) {
      if (record.group == HostFieldKind::kPageNumber) return PageFieldValue::Unpack(record.value).start;
    }
  }
  return std::nullopt;
}

/// The host keeps the first page's number in the page-number field, which may only turn up sections later.
void FindPageNumberStarts(std::vector<ExportSection>& sections) {
  // Points to the section where the current count begins, or to null once its field is found. If
  // section 0 has no such field and section 2 has one that starts at 5, section 0 gets the 5. A
  // start of 1 isn't stored, and the search resumes only at a section that restarts its numbering.
  ExportSection* seeking = &sections.front();
  for (ExportSection& section : sections) {
    if (section.pageNumberStart) seeking = &section;
    const std::optional<uint32_t> start = seeking ? FindPageNumberStart(section) : std::nullopt;
    if (!start) continue;
    if (*start != 1) seeking->pageNumberStart = start;
    seeking = nullptr;
  }
}

}  // namespace

// The first borders measured from the text win over earlier ones that are not; failing those, the
// first borders of any sort decide. Null when no section has any.
const HostPageBorders* ExportSections::LeadingPageBorders() const {
  const HostPageBorders* first = nullptr;
  for (const ExportSection& section : list) {
    const std::optional<HostPageBorders>& borders = section.host->pageBorders;
    if (borders && borders->flags.Has(HostPageBorderFlag::kFromText)) return &*borders;
    if (borders && !first) first = &*borders;
  }
  return first;
}

ExportSections BuildExportSections(const DocumentSetup& setup) {
  ExportSections sections = SectionListBuilder(setup).Build();
  SpellOutSlots(sections, kHeaderFamily);
  SpellOutSlots(sections, kFooterFamily);
  for (const HeaderSlot slot : kHeaderSlots) LeaveRepeatsToInheritance(sections.list, slot);
  LeaveBlanksOfFirstSection(sections.list.front());
  FindPageNumberStarts(sections.list);
  return sections;
}

}  // namespace nq::exp

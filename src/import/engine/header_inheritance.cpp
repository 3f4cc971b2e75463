/*
 * Settles the header and footer slots that sections leave undefined: they repeat the previous
 * section, link to an earlier one or get a blank block. PrepareSectionStories runs one
 * HeaderInheritance for headers and one for footers. Sections must be settled in document order,
 * since seen_ and firstPage_ carry what earlier ones showed. Blocks and links that were read must
 * already be in the hosts.
 */
#include <memory>

#include "import/engine/headers_footers.h"
#include "import/parts/document_settings.h"

namespace nq {
namespace {

/// The three headers of a section, or its three footers.
struct SlotFamily {
  HeaderSlot usual;
  HeaderSlot even;
  HeaderSlot first;
};

constexpr SlotFamily kSlotFamilies[] = {
    {HeaderSlot::kHeader, HeaderSlot::kEvenHeader, HeaderSlot::kFirstHeader},
    {HeaderSlot::kFooter, HeaderSlot::kEvenFooter, HeaderSlot::kFirstFooter}};

bool IsSlotDefined(const HostSection& host, HeaderSlot slot) {
  return host.blocks[slot] || host.slots[slot].sameAsPrevious || host.slots[slot].link != 0;
}

/// Follows one family of slots through the sections.
class HeaderInheritance {
 public:
  HeaderInheritance(SlotFamily slots, bool evenAndOdd, std::shared_ptr<TBlock> empty)
      : slots_(slots), evenAndOdd_(evenAndOdd), empty_(std::move(empty)) {}

  void Settle(uint32_t number, const SectionRecord& section, HostSection& host) {
    Inherit(host, slots_.usual);
    if (evenAndOdd_) Inherit(host, slots_.even);

    // The host would show the usual header on the pages whose own one is missing.
    const bool hasAny = IsSlotDefined(host, slots_.usual) || IsSlotDefined(host, slots_.even);
    if (evenAndOdd_ && hasAny) {
      BlankIfUndefined(host, slots_.usual);
      BlankIfUndefined(host, slots_.even);
    }
    if (section.hasTitlePage) SettleFirstPage(number, host, hasAny);
  }

 private:
  /// What the last title page showed.
  struct FirstPage {
    uint32_t owner = 0;  // the section that has the block; 0 for none
    bool isBlank = false;
    uint32_t continuedBy = 0;  // the section that could say "same as previous"
  };

  void Inherit(HostSection& host, HeaderSlot slot) {
    if (host.blocks[slot]) {
      seen_[slot] = true;
    } else if (seen_[slot] && !IsSlotDefined(host, slot)) {
      host.slots[slot].sameAsPrevious = true;
    }
  }

  void BlankIfUndefined(HostSection& host, HeaderSlot slot) {
    if (IsSlotDefined(host, slot)) return;
    host.blocks[slot] = empty_;
    seen_[slot] = true;
  }

  // If section 1 has a first-page block and sections 2 and 4 have title pages without one, section
  // 2 repeats the previous section and moves continuedBy to 3. Section 4 doesn't match that and
  // links to section 1. Had the block been blank, section 4 would get the blank block itself.
  void SettleFirstPage(uint32_t number, HostSection& host, bool hasOtherHeaders) {
    HostSectionSlot& slot = host.slots[slots_.first];
    if (firstPage_.owner != 0 && !IsSlotDefined(host, slots_.first)) {
      if (firstPage_.continuedBy == number) {
        slot.sameAsPrevious = true;
      } else if (!firstPage_.isBlank) {
        slot.link = firstPage_.owner;
      }
    }
    if (firstPage_.owner != 0 || hasOtherHeaders) BlankIfUndefined(host, slots_.first);

    if (const std::shared_ptr<TBlock>& block = host.blocks[slots_.first]) {
      // Comparing pointers works because one empty block is shared; a story read from the document
      // never equals it.
      firstPage_ = {number, block == empty_, number + 1};
    } else if (slot.link != 0) {
      // This resets continuedBy to 0, so a title page right after a linked one links as well.
      firstPage_ = {slot.link};
    } else if (slot.sameAsPrevious) {
      firstPage_.continuedBy = number + 1;
    }
  }

  SlotFamily slots_;
  bool evenAndOdd_;
  std::shared_ptr<TBlock> empty_;
  PerSlot<bool> seen_;
  FirstPage firstPage_;
};

}  // namespace

void PrepareSectionStories(std::span<const SectionRecord> sections, const DocumentSettings& settings,
                           std::span<HostSection> hosts) {
  const auto empty = std::make_shared<TBlock>(TBlock{MakeEmptyHeaderFooterBlock()});
  for (const SlotFamily& family : kSlotFamilies) {
    HeaderInheritance inheritance(family, settings.evenAndOddHeaders, empty);
    for (size_t index = 0; index < sections.size(); ++index) {
      inheritance.Settle(static_cast<uint32_t>(index + 1), sections[index], hosts[index]);
    }
  }
  // This must follow the loops: set earlier, it would make every slot of the first section count
  // as defined, and no blanks would be put there. It also needs at least one host.
  for (const HeaderSlot slot : kHeaderSlots) hosts.front().slots[slot].sameAsPrevious = true;
}

}  // namespace nq

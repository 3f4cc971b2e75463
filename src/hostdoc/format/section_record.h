// A section of the host: page, columns, page borders, and the six places for headers and footers. Lengths are
// twips.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/bytes.h"
#include "core/color.h"
#include "core/flags.h"
#include "core/sides.h"
#include "hostdoc/format/block_view.h"
#include "hostdoc/format/object_record.h"

namespace nq {

enum class HeaderSlot : uint8_t { kEvenHeader, kHeader, kEvenFooter, kFooter, kFirstHeader, kFirstFooter };

inline constexpr std::array kHeaderSlots{HeaderSlot::kEvenHeader,  HeaderSlot::kHeader,
                                         HeaderSlot::kEvenFooter,  HeaderSlot::kFooter,
                                         HeaderSlot::kFirstHeader, HeaderSlot::kFirstFooter};

constexpr bool IsFooterSlot(HeaderSlot slot) {
  return slot == HeaderSlot::kEvenFooter || slot == HeaderSlot::kFooter || slot == HeaderSlot::kFirstFooter;
}
constexpr bool IsEvenSlot(HeaderSlot slot) {
  return slot == HeaderSlot::kEvenHeader || slot == HeaderSlot::kEvenFooter;
}
constexpr bool IsFirstPageSlot(HeaderSlot slot) {
  return slot == HeaderSlot::kFirstHeader || slot == HeaderSlot::kFirstFooter;
}

/// One value for each header and footer of a section.
template <typename T>
struct PerSlot {
  std::array<T, kHeaderSlots.size()> values{};

  T& operator[](HeaderSlot slot) { return values[static_cast<size_t>(slot)]; }
  const T& operator[](HeaderSlot slot) const { return values[static_cast<size_t>(slot)]; }
};

struct HostSectionSlot {
  bool sameAsPrevious = false;
  uint32_t link = 0;  // the number of the section whose header or footer shows here; 0 for none
  std::vector<HostObject> pageObjects;
};

enum class HostSectionFlag : uint32_t {
  kEqualColumns = 0x20,  // also set for one column
  kContinuous = 0x100,
  kNewPage = 0x200,
  kRestartsNumbering = 0x400,
  kContinuesNumbering = 0x800,
  kLandscape = 0x40000000,
  kPortrait = 0x80000000,
};

struct HostColumns {
  static constexpr uint16_t kSeparatorWidth = 15;

  uint16_t count = 1;
  uint16_t separatorWidth = 0;  // of the line between columns; 0 for none
  uint32_t equalSpacing = 0;
  std::vector<uint32_t> widths;    // unequal columns: one each
  std::vector<uint32_t> spacings;  // unequal columns: one after each but the last
};

enum class HostPageBorderFlag : uint32_t {
  kFromText = 0x01,  // else the spacings count from the page's edge
  kSurroundsHeader = 0x02,
  kSurroundsFooter = 0x04,
  kFirstPageOnly = 0x08,
  kNotOnFirstPage = 0x10,
};

struct HostPageBorders {
  Sides<uint16_t> widths;
  Sides<uint16_t> spacings;
  Sides<Color> colors = Sides<Color>::All(Color::kAutoText);
  Flags<HostPageBorderFlag> flags;
};

/// A section without the text of its headers and footers. A size of 0 and a negative margin or distance mean
/// that the document's value holds.
struct HostSectionRecord {
  uint32_t pageWidth = 0;
  uint32_t pageHeight = 0;
  Sides<int16_t> margins = Sides<int16_t>::All(-1);
  int16_t headerDistance = -1;
  int16_t firstHeaderDistance = -1;
  int16_t footerDistance = -1;
  int16_t firstFooterDistance = -1;
  Flags<HostSectionFlag> flags;
  HostColumns columns;
  std::optional<HostPageBorders> pageBorders;
  PerSlot<HostSectionSlot> slots;

  /// Writes the record with the given headers and footers; null where a slot has no text of its own.
  void Write(ByteWriter& out, const PerSlot<const HostTextBlock*>& blocks) const;
};

/// A section as it is read.
struct HostSectionEntry : HostSectionRecord {
  PerSlot<HostBlockChain> stories;  // one block, or none where the slot has no text of its own

  /// Fails with 9 when the parts of the record overrun it, and with 2 for other damage.
  static HostSectionEntry Read(ByteReader& in);
};

/// The block that stands for a header or footer that is there, but empty.
HostTextBlock MakeEmptyHeaderFooterBlock();

}  // namespace nq

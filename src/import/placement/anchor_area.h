// What an object is positioned against: the page of its section, and the paragraph and cell of its anchor.
// Lengths are twips, held in 64 bits so that sums of them cannot overflow.
#pragma once

#include <cstdint>
#include <optional>

#include "core/sides.h"

namespace nq {

struct HostSectionRecord;
struct HostTextBlock;

/// A stretch of one axis.
struct LayoutSpan {
  int64_t start = 0;
  int64_t length = 0;

  int64_t End() const { return start + length; }
  /// That share of the length, where 100000 is all of it.
  int64_t Share(std::optional<int32_t> percent) const;
};

struct PageGeometry {
  int64_t width = 0;
  int64_t height = 0;
  Sides<int64_t> margins;
  int64_t textWidth = 0;
  int64_t columnWidth = 0;  // 0 when the columns differ in width

  /// Only the main text flows in columns.
  static PageGeometry OfBody(const HostSectionRecord& section);
  static PageGeometry OfHeaderFooter(const HostSectionRecord& section);
};

struct AnchorCell {
  int64_t leftInset = 0;  // border and margin
  int64_t topInset = 0;
  bool startsWithParagraph = false;
};

struct AnchorArea {
  uint32_t paragraphStart = 1;
  bool atParagraphStart = false;
  bool rightToLeft = false;
  int64_t leftIndent = 0;
  int64_t rightIndent = 0;
  int64_t firstLineIndent = 0;
  LayoutSpan text;  // from the left margin: the inside of the cell, or else the page between its margins
  std::optional<AnchorCell> cell;
};

/// A position beyond the text counts as one in the last paragraph. Of nested cells the innermost is taken.
AnchorArea LocateAnchorInBlock(const HostTextBlock& block, uint32_t position, const PageGeometry& page);

}  // namespace nq

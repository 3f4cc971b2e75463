// Positions the objects of a header or footer that are placed against the page. The host measures them from
// the left margin and from the top of their header or footer, which for a footer depends on how tall its text
// is.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "hostdoc/format/section_record.h"
#include "import/placement/anchor_area.h"
#include "import/placement/shape_pieces.h"

namespace nq {

/// The pages that share one header and one footer.
class HeaderFooterLayoutFrame {
 public:
  /// The height of the text of a slot in twips; 0 when there is none or it cannot be measured.
  using MeasureSlot = std::function<int32_t(HeaderSlot)>;

  /// Each of the two slots is measured at most once, and only when a position depends on it.
  HeaderFooterLayoutFrame(const HostSectionRecord& section, HeaderSlot header, HeaderSlot footer,
                          MeasureSlot measure);

  /// Scales and moves the pieces of a shape of the header or the footer.
  void PositionShape(FlatShape& shape, HeaderSlot slot, const AnchorArea& area);

 private:
  int64_t HeightOf(HeaderSlot slot);
  int64_t FooterTop();
  int64_t BodyTop();
  int64_t BodyBottom();

  int64_t PlaceHorizontally(const FlatShape& shape, const AnchorArea& area) const;
  LayoutSpan VerticalSpan(VerticalRelation relation);
  /// The length that a size is a share of, given those of the page and of the margins at both ends of the
  /// axis.
  int64_t SizeReference(SizeRelation relation, int64_t pageLength, int64_t startMargin,
                        int64_t endMargin) const;

  PageGeometry page_;
  int64_t headerTop_;
  int64_t footerBottom_;
  HeaderSlot header_;
  HeaderSlot footer_;
  bool mirrored_;
  MeasureSlot measure_;
  PerSlot<std::optional<int32_t>> heights_;
};

}  // namespace nq

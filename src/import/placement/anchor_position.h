// Positions the objects that hang on a paragraph. The host measures them from the paragraph's top and from
// the left edge of its column or cell, whatever the document measured them from.
#pragma once

#include <cstdint>

#include "import/placement/anchor_area.h"
#include "import/placement/shape_pieces.h"

namespace nq {

/// One for each block, given its shapes in text order.
class AnchorPositioner {
 public:
  /// Moves the shape's pieces to their place and its anchor to the start of its paragraph.
  void ComputeAnchorPosition(FlatShape& shape, const AnchorArea& area, const PageGeometry& page);

 private:
  /// Where on the page a paragraph will be is not known here. Objects that were placed against the page can
  /// at least keep their distance from the highest one before them in the same paragraph.
  int64_t StackingOffset(uint32_t anchor, int64_t pageY);

  uint32_t stackAnchor_ = 0;
  int64_t stackTop_ = 0;
};

}  // namespace nq

// The two frames of a DrawingML object: `wp:inline` and `wp:anchor`. Lengths are EMU.
#pragma once

#include <cstdint>
#include <optional>

#include "core/drawing_values.h"
#include "core/names.h"
#include "import/ooxml/shape.h"

namespace nq::ooxml {

using CT_EffectExtent = Sides<int64_t>;

/// What the two frames have in common.
struct CT_Inline {
  CT_PositiveSize2D extent;
  CT_EffectExtent effectExtent;
  CT_NonVisualDrawingProps docPr;
  Locking graphicFrameLocks;
};

/// `wp:positionH` or `wp:positionV`.
template <typename RelFrom, typename Align>
struct CT_Position {
  std::optional<RelFrom> relativeFrom;
  std::optional<Align> align;
  std::optional<int32_t> offset;
  std::optional<int32_t> percent;
};

/// `wp14:sizeRelH` or `wp14:sizeRelV`.
template <typename RelFrom>
struct CT_SizeRel {
  std::optional<RelFrom> relativeFrom;
  std::optional<int32_t> percent;
};

struct CT_Anchor : CT_Inline {
  CT_Point2D simplePosition;
  CT_Position<RelFromH, AlignH> positionH;
  CT_Position<RelFromV, AlignV> positionV;
  CT_SizeRel<SizeRelFromH> sizeRelH;
  CT_SizeRel<SizeRelFromV> sizeRelV;
  std::optional<El> wrap;
  std::optional<WrapText> wrapText;

  /// Distances from the text. Those of the wrap element replace those of the anchor.
  uint32_t distT = 0;
  uint32_t distB = 0;
  uint32_t distL = 114300;
  uint32_t distR = 114300;

  uint32_t relativeHeight = 0;
  bool simplePos = false;
  bool behindDoc = false;
  bool locked = false;
  bool layoutInCell = false;
  bool hidden = false;
  bool allowOverlap = false;
};

}  // namespace nq::ooxml

// The DrawingML objects as they are read: pictures, shapes, groups and canvases. Lengths are EMU.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/drawing_values.h"
#include "import/ooxml/fill.h"
#include "import/ooxml/geometry.h"
#include "import/ooxml/line.h"

namespace nq::ooxml {

struct CT_Point2D {
  int64_t x = 0;
  int64_t y = 0;
};

struct CT_PositiveSize2D {
  int64_t cx = 0;
  int64_t cy = 0;
};

struct CT_Transform2D {
  CT_Point2D off;
  CT_PositiveSize2D ext;
  std::optional<int32_t> rot;
  bool flipH = false;
  bool flipV = false;
};

/// The members' coordinates run from `chOff` over `chExt`, which the group shows at `off` over `ext`.
struct CT_GroupTransform2D : CT_Transform2D {
  CT_Point2D chOff;
  CT_PositiveSize2D chExt;
};

/// What the user may not do to an object. Each kind of object knows some of these; see locks.h.
struct Locking {
  bool noGrp = false;
  bool noUngrp = false;
  bool noDrilldown = false;
  bool noSelect = false;
  bool noRot = false;
  bool noChangeAspect = false;
  bool noMove = false;
  bool noResize = false;
  bool noEditPoints = false;
  bool noAdjustHandles = false;
  bool noChangeArrowheads = false;
  bool noChangeShapeType = false;
  bool noTextEdit = false;
  bool noCrop = false;
};

struct CT_NonVisualDrawingProps {
  std::u16string hyperlinkId;  // the relationship of `a:hlinkClick`
  uint32_t id = 0;
  std::u16string name;
  bool hidden = false;
};

struct CT_NonVisualDrawingShapeProps {
  std::optional<Locking> spLocks;
  bool txBox = false;
};

struct CT_NonVisualConnectorProperties {
  std::optional<Locking> cxnSpLocks;
};

struct CT_ShapeProperties {
  std::optional<CT_Transform2D> xfrm;
  EG_Geometry geometry;
  EG_FillProperties fill;
  std::optional<CT_LineProperties> ln;
  std::optional<BlackWhiteMode> bwMode;
};

struct CT_GroupShapeProperties {
  std::optional<CT_GroupTransform2D> xfrm;
  EG_FillProperties fill;
  std::optional<BlackWhiteMode> bwMode;
};

struct CT_TextBodyProperties {
  El autofit = El::noAutofit;
  int32_t rot = 0;
  bool spcFirstLastPara = false;
  TextVertOverflow vertOverflow = TextVertOverflow::overflow;
  TextHorzOverflow horzOverflow = TextHorzOverflow::overflow;
  TextVertical vert = TextVertical::horz;
  TextWrapping wrap = TextWrapping::square;
  int32_t lIns = 91440;
  int32_t tIns = 45720;
  int32_t rIns = 91440;
  int32_t bIns = 45720;
  int32_t numCol = 1;
  int32_t spcCol = 0;
  bool rtlCol = false;
  bool fromWordArt = false;
  TextAnchoring anchor = TextAnchoring::t;
  bool anchorCtr = false;
  bool forceAA = false;
  bool upright = false;
  bool compatLnSpc = false;
};

/// The theme's fill and line that a `wps:style` selects, with their placeholder colours replaced.
struct CT_ShapeStyle {
  EG_FillProperties fill;
  CT_LineProperties line;
};

struct CT_WordprocessingShape {
  std::optional<CT_NonVisualDrawingProps> cNvPr;
  std::optional<CT_NonVisualDrawingShapeProps> cNvSpPr;
  std::optional<CT_NonVisualConnectorProperties> cNvCnPr;
  CT_ShapeProperties spPr;
  CT_TextBodyProperties bodyPr;
  bool normalEastAsianFlow = false;
};

/// The members are not here: they are children of the group's node in the drawing tree.
struct CT_WordprocessingGroup {
  std::optional<CT_NonVisualDrawingProps> cNvPr;
  std::optional<Locking> grpSpLocks;
  CT_GroupShapeProperties grpSpPr;
};

using CT_BackgroundFormatting = EG_FillProperties;

struct CT_WholeE2oFormatting {
  std::optional<CT_LineProperties> ln;
};

struct CT_WordprocessingCanvas {
  std::optional<CT_BackgroundFormatting> bg;
  std::optional<CT_WholeE2oFormatting> whole;
};

struct CT_Picture {
  CT_NonVisualDrawingProps cNvPr;
  std::optional<Locking> picLocks;
  CT_BlipFillProperties blipFill;
  CT_ShapeProperties spPr;
};

}  // namespace nq::ooxml

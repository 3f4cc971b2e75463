/*
 * Holds the tables that say what survives when a stored drawing is copied. Each rule is a constant
 * that names an element, its attributes and, by pointer, the rules of its children, so the rules
 * form a graph that starts at a shape, a group or a canvas. The copier walks it together with the
 * source. A child without a rule is dropped with all it contains.
 */
#include "export/objects/copy_rules.h"

namespace nq::exp {
namespace {
namespace rules {

using enum At;
using enum CopyExtra;

// The attribute names in the rules are enumerators of At, brought in by using enum. The inner
// namespace keeps names as short as x or r out of the code around it.
constexpr CopyRule A(El element) { return {Ns::a, element}; }

// Transforms.

constexpr CopyRule kShapeOffset = A(El::off).Required(x, y).With(kOffset);
constexpr CopyRule kExtent = A(El::ext).Required(cx, cy);
// Has no kOffset, so the origin of a group's child coordinates is copied even for the outermost
// group. The members' own offsets are measured in those coordinates and would shift without it.
constexpr CopyRule kChildOffset = A(El::chOff).Required(x, y);
constexpr CopyRule kChildExtent = A(El::chExt).Required(cx, cy);
// An empty flipH or flipV is copied as it is, but an empty rot becomes 0.
constexpr CopyRule kShapeTransform =
    A(El::xfrm).Flags(flipH, flipV, rot).Children(kShapeOffset, kExtent).With(kRotation);
constexpr CopyRule kGroupTransform = A(El::xfrm)
                                         .Flags(flipH, flipV, rot)
                                         .Children(kShapeOffset, kExtent, kChildOffset, kChildExtent)
                                         .With(kRotation);

// Geometry.

constexpr CopyRule kGuide = A(El::gd).Required(name, fmla);
// Children are held by address, so each must be a named constant; a temporary would not compile
// here.
constexpr CopyRule kAdjustValues = A(El::avLst).Children(kGuide);
constexpr CopyRule kGuideList = A(El::gdLst).Children(kGuide);
constexpr CopyRule kPosition = A(El::pos).Required(x, y);
constexpr CopyRule kXYHandle =
    A(El::ahXY).Values(gdRefX, gdRefY, maxX, maxY, minX, minY).Exactly(1, kPosition);
constexpr CopyRule kPolarHandle =
    A(El::ahPolar).Values(gdRefAng, gdRefR, maxAng, maxR, minAng, minR).Exactly(1, kPosition);
// The order in a list of children is free: the copy keeps the order of the source.
constexpr CopyRule kHandleList = A(El::ahLst).Children(kXYHandle, kPolarHandle);
// A count covers all kept children of the element together, and a later call that adds children
// replaces it.
constexpr CopyRule kConnectionSite = A(El::cxn).Required(ang).AtLeast(1, kPosition);
constexpr CopyRule kConnectionSiteList = A(El::cxnLst).Children(kConnectionSite);
constexpr CopyRule kTextRectangle = A(El::rect).Required(l, t, r, b);

constexpr CopyRule kPoint = A(El::pt).Required(x, y);
constexpr CopyRule kMoveTo = A(El::moveTo).Exactly(1, kPoint);
constexpr CopyRule kLineTo = A(El::lnTo).Exactly(1, kPoint);
constexpr CopyRule kQuadBezierTo = A(El::quadBezTo).Exactly(2, kPoint);
// Two control points and the end point; with 2 or 4 points the whole copy fails.
constexpr CopyRule kCubicBezierTo = A(El::cubicBezTo).Exactly(3, kPoint);
constexpr CopyRule kArcTo = A(El::arcTo).Required(wR, hR, stAng, swAng);
constexpr CopyRule kClose = A(El::close);
constexpr CopyRule kPath = A(El::path)
                               .Values(w, h, fill)
                               .Flags(extrusionOk, stroke)
                               .Children(kMoveTo, kLineTo, kArcTo, kQuadBezierTo, kCubicBezierTo, kClose);
constexpr CopyRule kPathList = A(El::pathLst).Children(kPath);

constexpr CopyRule kPresetGeometry = A(El::prstGeom).Required(prst).Children(kAdjustValues);
constexpr CopyRule kCustomGeometry =
    A(El::custGeom)
        .Children(kAdjustValues, kGuideList, kHandleList, kConnectionSiteList, kTextRectangle, kPathList);

// Fills and lines.

constexpr CopyRule kAlpha = A(El::alpha).Required(val);
// Alpha is the only colour change that is kept; others, such as a tint, are dropped.
constexpr CopyRule kRgbColor = A(El::srgbClr).Required(val).Children(kAlpha);
constexpr CopyRule kScRgbColor = A(El::scrgbClr).Required(r, g, b).Children(kAlpha);
constexpr CopyRule kHslColor = A(El::hslClr).Required(hue, sat, lum).Children(kAlpha);
// A colour of another kind, such as a scheme colour, is not copied.
constexpr CopyRule kSolidFill = A(El::solidFill).Children(kRgbColor, kScRgbColor, kHslColor);
constexpr CopyRule kNoFill = A(El::noFill);
// The import leaves a shape's gradient with two stops or more, each with its position and colour.
constexpr CopyRule kGradientStop = A(El::gs).Required(pos).Children(kRgbColor, kScRgbColor, kHslColor);
constexpr CopyRule kGradientStops = A(El::gsLst).Children(kGradientStop);
constexpr CopyRule kLinearShade = A(El::lin).Values(ang, scaled);
constexpr CopyRule kFillToRect = A(El::fillToRect).Values(l, t, r, b);
// Shares its element name with kPath but not its attributes. The two never meet, because a rule is
// looked up only among its parent's children.
constexpr CopyRule kPathShade = A(El::path).Values(path).Children(kFillToRect);
constexpr CopyRule kTileRect = A(El::tileRect).Values(l, t, r, b);
constexpr CopyRule kGradientFill =
    A(El::gradFill).Values(flip, rotWithShape).Children(kGradientStops, kLinearShade, kPathShade, kTileRect);

// An unknown dash name loses val, but the element itself stays.
constexpr CopyRule kPresetDash = A(El::prstDash).Values(val).With(kDashName);
constexpr CopyRule kDashStop = A(El::ds).Required(d, sp);
constexpr CopyRule kCustomDash = A(El::custDash).Children(kDashStop);
constexpr CopyRule kRoundJoin = A(El::round);
constexpr CopyRule kBevelJoin = A(El::bevel);
constexpr CopyRule kMiterJoin = A(El::miter).Values(lim);
constexpr CopyRule kHeadEnd = A(El::headEnd).Values(type, w, len);
constexpr CopyRule kTailEnd = A(El::tailEnd).Values(type, w, len);
// Nine of the ten places for children are taken. One too many stops the build, since at() cannot
// throw in a constant.
constexpr CopyRule kLine = A(El::ln)
                               .Values(w, cap, cmpd, algn)
                               .Children(kNoFill, kSolidFill, kPresetDash, kCustomDash, kRoundJoin,
                                         kBevelJoin, kMiterJoin, kHeadEnd, kTailEnd);

// Shapes.

constexpr CopyRule kShapeIdentity =
    CopyRule(Ns::wps, El::cNvPr).Values(descr, title).Flags(hidden).With(kIdentity);
// Like the connector's locks below, with noTextEdit in addition.
constexpr CopyRule kShapeLocks =
    A(El::spLocks)
        .Flags(noAdjustHandles, noChangeArrowheads, noChangeAspect, noChangeShapeType, noEditPoints, noGrp,
               noMove, noResize, noRot, noSelect, noTextEdit);
constexpr CopyRule kShapeNonVisual = CopyRule(Ns::wps, El::cNvSpPr).Children(kShapeLocks);
constexpr CopyRule kConnectorLocks =
    A(El::cxnSpLocks)
        .Flags(noAdjustHandles, noChangeArrowheads, noChangeAspect, noChangeShapeType, noEditPoints, noGrp,
               noMove, noResize, noRot, noSelect);
// Both attributes are required, so a connection without its shape or its site fails the copy. The
// id is rewritten from the ids given to shapes already copied.
constexpr CopyRule kStartConnection = A(El::stCxn).Required(id, idx).With(kConnection);
constexpr CopyRule kEndConnection = A(El::endCxn).Required(id, idx).With(kConnection);
constexpr CopyRule kConnectorNonVisual =
    CopyRule(Ns::wps, El::cNvCnPr).Children(kConnectorLocks, kStartConnection, kEndConnection);
constexpr CopyRule kShapeProperties = CopyRule(Ns::wps, El::spPr)
                                          .Values(bwMode)
                                          .Children(kShapeTransform, kPresetGeometry, kCustomGeometry,
                                                    kNoFill, kSolidFill, kGradientFill, kLine);

constexpr CopyRule kNoAutofit = A(El::noAutofit);
// Takes no attributes, so a stored font scale or line spacing reduction is dropped.
constexpr CopyRule kNormalAutofit = A(El::normAutofit);
constexpr CopyRule kShapeAutofit = A(El::spAutoFit);
// Uses 19 of the 20 places for attributes. An empty rot is dropped here, not set to 0 as in a
// transform.
constexpr CopyRule kBodyProperties =
    CopyRule(Ns::wps, El::bodyPr)
        .Values(anchor, bIns, horzOverflow, lIns, numCol, rIns, rot, spcCol, tIns, vert, vertOverflow, wrap)
        .Flags(anchorCtr, compatLnSpc, forceAA, fromWordArt, rtlCol, spcFirstLastPara, upright)
        .Children(kNoAutofit, kNormalAutofit, kShapeAutofit);

// The text box and the style are not in the list and so are not copied. kMember makes a shape
// inside a group or canvas keep its offset and get a name of its own.
constexpr CopyRule kShape =
    CopyRule(Ns::wps, El::wsp)
        .Flags(normalEastAsianFlow)
        .Children(kShapeIdentity, kShapeNonVisual, kConnectorNonVisual, kShapeProperties, kBodyProperties)
        .With(kMember);

// Groups and canvases.

constexpr CopyRule kGroupIdentity =
    CopyRule(Ns::wpg, El::cNvPr).Values(descr, title).Flags(hidden).With(kIdentity);
constexpr CopyRule kGroupLocks =
    A(El::grpSpLocks).Flags(noChangeAspect, noGrp, noMove, noResize, noRot, noSelect, noUngrp);
constexpr CopyRule kGroupNonVisual = CopyRule(Ns::wpg, El::cNvGrpSpPr).Children(kGroupLocks);
constexpr CopyRule kGroupProperties =
    CopyRule(Ns::wpg, El::grpSpPr).Values(bwMode).Children(kGroupTransform, kNoFill, kSolidFill);
// Holds its own address as a child, which lets groups nest to any depth.
constexpr CopyRule kInnerGroup =
    CopyRule(Ns::wpg, El::grpSp)
        .Children(kGroupIdentity, kGroupNonVisual, kGroupProperties, kShape, kInnerGroup)
        .With(kMember);
// Written for an outermost group and for one directly in a canvas; groups further in are written
// as grpSp.
constexpr CopyRule kGroup =
    CopyRule(Ns::wpg, El::wgp)
        .Children(kGroupIdentity, kGroupNonVisual, kGroupProperties, kShape, kInnerGroup)
        .With(kMember);

constexpr CopyRule kCanvasBackground = CopyRule(Ns::wpc, El::bg).Children(kNoFill, kSolidFill, kGradientFill);
constexpr CopyRule kCanvasWhole = CopyRule(Ns::wpc, El::whole).Children(kLine);
// Has no identity of its own. Its shapes and groups are members, so each of them gets a new name.
constexpr CopyRule kCanvas =
    CopyRule(Ns::wpc, El::wpc).Children(kCanvasBackground, kCanvasWhole, kShape, kGroup);

}  // namespace rules
}  // namespace

// The name must be that of an outermost object, as any name but wsp and wgp leads to the canvas
// rule. The rules are constants, so the reference stays valid.
const CopyRule& RootCopyRule(El name) {
  if (name == El::wsp) return rules::kShape;
  return name == El::wgp ? rules::kGroup : rules::kCanvas;
}

}  // namespace nq::exp

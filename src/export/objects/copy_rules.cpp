#include "export/objects/copy_rules.h"

namespace nq::exp {
namespace {
namespace rules {

using enum CopyExtra;

// Transforms.

constexpr CopyRule kShapeOffset{.ns = Ns::a, .name = El::off, .required = {At::x, At::y}, .extra = kOffset};
constexpr CopyRule kExtent{.ns = Ns::a, .name = El::ext, .required = {At::cx, At::cy}};
constexpr CopyRule kChildOffset{.ns = Ns::a, .name = El::chOff, .required = {At::x, At::y}};
constexpr CopyRule kChildExtent{.ns = Ns::a, .name = El::chExt, .required = {At::cx, At::cy}};
constexpr CopyRule kShapeTransform{.ns = Ns::a,
                                   .name = El::xfrm,
                                   .flags = {At::flipH, At::flipV, At::rot},
                                   .children = {&kShapeOffset, &kExtent},
                                   .extra = kRotation};
constexpr CopyRule kGroupTransform{.ns = Ns::a,
                                   .name = El::xfrm,
                                   .flags = kShapeTransform.flags,
                                   .children = {&kShapeOffset, &kExtent, &kChildOffset, &kChildExtent},
                                   .extra = kRotation};

// Geometry.

constexpr CopyRule kGuide{.ns = Ns::a, .name = El::gd, .required = {At::name, At::fmla}};
constexpr CopyRule kAdjustValues{.ns = Ns::a, .name = El::avLst, .children = {&kGuide}};
constexpr CopyRule kGuideList{.ns = Ns::a, .name = El::gdLst, .children = {&kGuide}};
constexpr CopyRule kPosition{.ns = Ns::a, .name = El::pos, .required = {At::x, At::y}};
constexpr CopyRule kXYHandle{.ns = Ns::a,
                             .name = El::ahXY,
                             .values = {At::gdRefX, At::gdRefY, At::maxX, At::maxY, At::minX, At::minY},
                             .children = {&kPosition},
                             .leastChildren = 1,
                             .mostChildren = 1};
constexpr CopyRule kPolarHandle{
    .ns = Ns::a,
    .name = El::ahPolar,
    .values = {At::gdRefAng, At::gdRefR, At::maxAng, At::maxR, At::minAng, At::minR},
    .children = {&kPosition},
    .leastChildren = 1,
    .mostChildren = 1};
constexpr CopyRule kHandleList{.ns = Ns::a, .name = El::ahLst, .children = {&kXYHandle, &kPolarHandle}};
constexpr CopyRule kConnectionSite{
    .ns = Ns::a, .name = El::cxn, .required = {At::ang}, .children = {&kPosition}, .leastChildren = 1};
constexpr CopyRule kConnectionSiteList{.ns = Ns::a, .name = El::cxnLst, .children = {&kConnectionSite}};
constexpr CopyRule kTextRectangle{.ns = Ns::a, .name = El::rect, .required = {At::l, At::t, At::r, At::b}};

constexpr CopyRule kPoint{.ns = Ns::a, .name = El::pt, .required = {At::x, At::y}};
constexpr CopyRule kMoveTo{
    .ns = Ns::a, .name = El::moveTo, .children = {&kPoint}, .leastChildren = 1, .mostChildren = 1};
constexpr CopyRule kLineTo{
    .ns = Ns::a, .name = El::lnTo, .children = {&kPoint}, .leastChildren = 1, .mostChildren = 1};
constexpr CopyRule kQuadBezierTo{
    .ns = Ns::a, .name = El::quadBezTo, .children = {&kPoint}, .leastChildren = 2, .mostChildren = 2};
constexpr CopyRule kCubicBezierTo{
    .ns = Ns::a, .name = El::cubicBezTo, .children = {&kPoint}, .leastChildren = 3, .mostChildren = 3};
constexpr CopyRule kArcTo{.ns = Ns::a, .name = El::arcTo, .required = {At::wR, At::hR, At::stAng, At::swAng}};
constexpr CopyRule kClose{.ns = Ns::a, .name = El::close};
constexpr CopyRule kPath{.ns = Ns::a,
                         .name = El::path,
                         .values = {At::w, At::h, At::fill},
                         .flags = {At::extrusionOk, At::stroke},
                         .children = {&kMoveTo, &kLineTo, &kArcTo, &kQuadBezierTo, &kCubicBezierTo, &kClose}};
constexpr CopyRule kPathList{.ns = Ns::a, .name = El::pathLst, .children = {&kPath}};

constexpr CopyRule kPresetGeometry{
    .ns = Ns::a, .name = El::prstGeom, .required = {At::prst}, .children = {&kAdjustValues}};
constexpr CopyRule kCustomGeometry{.ns = Ns::a,
                                   .name = El::custGeom,
                                   .children = {&kAdjustValues, &kGuideList, &kHandleList,
                                                &kConnectionSiteList, &kTextRectangle, &kPathList}};

// Fills and lines.

constexpr CopyRule kAlpha{.ns = Ns::a, .name = El::alpha, .required = {At::val}};
constexpr CopyRule kRgbColor{.ns = Ns::a, .name = El::srgbClr, .required = {At::val}, .children = {&kAlpha}};
constexpr CopyRule kScRgbColor{
    .ns = Ns::a, .name = El::scrgbClr, .required = {At::r, At::g, At::b}, .children = {&kAlpha}};
constexpr CopyRule kHslColor{
    .ns = Ns::a, .name = El::hslClr, .required = {At::hue, At::sat, At::lum}, .children = {&kAlpha}};
constexpr CopyRule kSolidFill{
    .ns = Ns::a, .name = El::solidFill, .children = {&kRgbColor, &kScRgbColor, &kHslColor}};
constexpr CopyRule kNoFill{.ns = Ns::a, .name = El::noFill};

constexpr CopyRule kPresetDash{.ns = Ns::a, .name = El::prstDash, .values = {At::val}, .extra = kDashName};
constexpr CopyRule kDashStop{.ns = Ns::a, .name = El::ds, .required = {At::d, At::sp}};
constexpr CopyRule kCustomDash{.ns = Ns::a, .name = El::custDash, .children = {&kDashStop}};
constexpr CopyRule kRoundJoin{.ns = Ns::a, .name = El::round};
constexpr CopyRule kBevelJoin{.ns = Ns::a, .name = El::bevel};
constexpr CopyRule kMiterJoin{.ns = Ns::a, .name = El::miter, .values = {At::lim}};
constexpr CopyRule kHeadEnd{.ns = Ns::a, .name = El::headEnd, .values = {At::type, At::w, At::len}};
constexpr CopyRule kTailEnd{.ns = Ns::a, .name = El::tailEnd, .values = kHeadEnd.values};
constexpr CopyRule kLine{.ns = Ns::a,
                         .name = El::ln,
                         .values = {At::w, At::cap, At::cmpd, At::algn},
                         .children = {&kNoFill, &kSolidFill, &kPresetDash, &kCustomDash, &kRoundJoin,
                                      &kBevelJoin, &kMiterJoin, &kHeadEnd, &kTailEnd}};

// Shapes.

constexpr CopyRule kShapeIdentity{.ns = Ns::wps,
                                  .name = El::cNvPr,
                                  .values = {At::descr, At::title},
                                  .flags = {At::hidden},
                                  .extra = kIdentity};
constexpr CopyRule kShapeLocks{.ns = Ns::a,
                               .name = El::spLocks,
                               .flags = {At::noAdjustHandles, At::noChangeArrowheads, At::noChangeAspect,
                                         At::noChangeShapeType, At::noEditPoints, At::noGrp, At::noMove,
                                         At::noResize, At::noRot, At::noSelect, At::noTextEdit}};
constexpr CopyRule kShapeNonVisual{.ns = Ns::wps, .name = El::cNvSpPr, .children = {&kShapeLocks}};
constexpr CopyRule kConnectorLocks{
    .ns = Ns::a,
    .name = El::cxnSpLocks,
    .flags = {At::noAdjustHandles, At::noChangeArrowheads, At::noChangeAspect, At::noChangeShapeType,
              At::noEditPoints, At::noGrp, At::noMove, At::noResize, At::noRot, At::noSelect}};
constexpr CopyRule kStartConnection{
    .ns = Ns::a, .name = El::stCxn, .required = {At::id, At::idx}, .extra = kConnection};
constexpr CopyRule kEndConnection{
    .ns = Ns::a, .name = El::endCxn, .required = {At::id, At::idx}, .extra = kConnection};
constexpr CopyRule kConnectorNonVisual{
    .ns = Ns::wps, .name = El::cNvCnPr, .children = {&kConnectorLocks, &kStartConnection, &kEndConnection}};
constexpr CopyRule kShapeProperties{
    .ns = Ns::wps,
    .name = El::spPr,
    .values = {At::bwMode},
    .children = {&kShapeTransform, &kPresetGeometry, &kCustomGeometry, &kNoFill, &kSolidFill, &kLine}};

constexpr CopyRule kNoAutofit{.ns = Ns::a, .name = El::noAutofit};
constexpr CopyRule kNormalAutofit{.ns = Ns::a, .name = El::normAutofit};
constexpr CopyRule kShapeAutofit{.ns = Ns::a, .name = El::spAutoFit};
constexpr CopyRule kBodyProperties{
    .ns = Ns::wps,
    .name = El::bodyPr,
    .values = {At::anchor, At::bIns, At::horzOverflow, At::lIns, At::numCol, At::rIns, At::rot, At::spcCol,
               At::tIns, At::vert, At::vertOverflow, At::wrap},
    .flags = {At::anchorCtr, At::compatLnSpc, At::forceAA, At::fromWordArt, At::rtlCol, At::spcFirstLastPara,
              At::upright},
    .children = {&kNoAutofit, &kNormalAutofit, &kShapeAutofit}};

constexpr CopyRule kShape{.ns = Ns::wps,
                          .name = El::wsp,
                          .flags = {At::normalEastAsianFlow},
                          .children = {&kShapeIdentity, &kShapeNonVisual, &kConnectorNonVisual,
                                       &kShapeProperties, &kBodyProperties},
                          .extra = kMember};

// Groups and canvases.

constexpr CopyRule kGroupIdentity{.ns = Ns::wpg,
                                  .name = El::cNvPr,
                                  .values = kShapeIdentity.values,
                                  .flags = kShapeIdentity.flags,
                                  .extra = kIdentity};
constexpr CopyRule kGroupLocks{
    .ns = Ns::a,
    .name = El::grpSpLocks,
    .flags = {At::noChangeAspect, At::noGrp, At::noMove, At::noResize, At::noRot, At::noSelect, At::noUngrp}};
constexpr CopyRule kGroupNonVisual{.ns = Ns::wpg, .name = El::cNvGrpSpPr, .children = {&kGroupLocks}};
constexpr CopyRule kGroupProperties{.ns = Ns::wpg,
                                    .name = El::grpSpPr,
                                    .values = {At::bwMode},
                                    .children = {&kGroupTransform, &kNoFill, &kSolidFill}};
constexpr CopyRule kInnerGroup{
    .ns = Ns::wpg,
    .name = El::grpSp,
    .children = {&kGroupIdentity, &kGroupNonVisual, &kGroupProperties, &kShape, &kInnerGroup},
    .extra = kMember};
constexpr CopyRule kGroup{.ns = Ns::wpg, .name = El::wgp, .children = kInnerGroup.children, .extra = kMember};

constexpr CopyRule kCanvasBackground{.ns = Ns::wpc, .name = El::bg, .children = {&kNoFill, &kSolidFill}};
constexpr CopyRule kCanvasWhole{.ns = Ns::wpc, .name = El::whole, .children = {&kLine}};
constexpr CopyRule kCanvas{
    .ns = Ns::wpc, .name = El::wpc, .children = {&kCanvasBackground, &kCanvasWhole, &kShape, &kGroup}};

}  // namespace rules
}  // namespace

const CopyRule& RootCopyRule(El name) {
  if (name == El::wsp) return rules::kShape;
  return name == El::wgp ? rules::kGroup : rules::kCanvas;
}

}  // namespace nq::exp

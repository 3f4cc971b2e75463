// The enumerated simple types of DrawingML.
#pragma once

#include "core/vocabulary.h"

namespace nq::ooxml {

// Colours and fills.
QV_VOCABULARY(SchemeColor, accent1, accent2, accent3, accent4, accent5, accent6, bg1, bg2, dk1, dk2, folHlink,
              hlink, lt1, lt2, phClr, tx1, tx2);
// The trailing underscore is there because auto is a C++ keyword; DrawingML writes the value as
// "auto". The names here, as in the other lists, stand in plain character order, which a new name
// should keep.
QV_VOCABULARY(BlackWhiteMode, auto_, black, blackGray, blackWhite, clr, gray, grayWhite, hidden, invGray,
              ltGray, white);
// The axes along which every other tile of a picture fill is mirrored; xy mirrors along both.
QV_VOCABULARY(TileFlipMode, none, x, xy, y);
// Nine anchor points: the four sides, the four corners and the centre. A corner puts the vertical
// letter first, so bl is bottom left.
QV_VOCABULARY(RectAlignment, b, bl, br, ctr, l, r, t, tl, tr);
// The form that a path gradient follows: circles, rectangles or the outline of the shape itself.
QV_VOCABULARY(PathShadeType, circle, rect, shape);
// Character order is not numeric order: pct5 stands between pct40 and pct50. The pct names give
// the share of the foreground colour in percent.
QV_VOCABULARY(PresetPattern, cross, dashDnDiag, dashHorz, dashUpDiag, dashVert, diagBrick, diagCross, divot,
              dkDnDiag, dkHorz, dkUpDiag, dkVert, dnDiag, dotDmnd, dotGrid, horz, horzBrick, lgCheck,
              lgConfetti, lgGrid, ltDnDiag, ltHorz, ltUpDiag, ltVert, narHorz, narVert, openDmnd, pct10,
              pct20, pct25, pct30, pct40, pct5, pct50, pct60, pct70, pct75, pct80, pct90, plaid, shingle,
              smCheck, smConfetti, smGrid, solidDmnd, sphere, trellis, upDiag, vert, wave, wdDnDiag, wdUpDiag,
              weave, zigZag);

// Lines.
QV_VOCABULARY(LineCap, flat, rnd, sq);
// For the two uneven double lines the order of the words is the order of the strokes, so thickThin
// and thinThick are mirror images.
QV_VOCABULARY(CompoundLine, dbl, sng, thickThin, thinThick, tri);
// ctr centres the stroke on the outline, and in keeps it inside.
QV_VOCABULARY(PenAlignment, ctr, in);
// A solid line is one of the values, so "no dashes" can be stated outright and differs from a dash
// that is not given.
QV_VOCABULARY(PresetLineDash, dash, dashDot, dot, lgDash, lgDashDot, lgDashDotDot, solid, sysDash, sysDashDot,
              sysDashDotDot, sysDot);
// none is a value of its own here too: it states a line end without an arrowhead.
QV_VOCABULARY(LineEndType, arrow, diamond, none, oval, stealth, triangle);
// The list runs by spelling from large to small, so a position in it must not be taken as a size.
// DrawingML uses these same three values for both the width and the length of a line end.
QV_VOCABULARY(LineEndSize, lg, med, sm);

// Text in a shape.
QV_VOCABULARY(TextVertOverflow, clip, ellipsis, overflow);
// Narrower than TextVertOverflow: there is no ellipsis in the horizontal direction.
QV_VOCABULARY(TextHorzOverflow, clip, overflow);
// vert turns the whole text by 90 degrees and vert270 by 270. The eaVert and mongolianVert forms
// keep East Asian characters upright, and the wordArt forms stack the letters.
QV_VOCABULARY(TextVertical, eaVert, horz, mongolianVert, vert, vert270, wordArtVert, wordArtVertRtl);
// Whether lines break inside the shape's text box; how text flows around an object is WrapText.
QV_VOCABULARY(TextWrapping, none, square);
// The vertical place of the text in its box; the horizontal one is TextAlignType.
QV_VOCABULARY(TextAnchoring, b, ctr, dist, just, t);
// l and r are left and right. just and justLow are two degrees of justification, and dist and
// thaiDist spread the text over the line.
QV_VOCABULARY(TextAlignType, ctr, dist, just, justLow, l, r, thaiDist);
// words underlines the words but not the spaces between them, so it is a matter of extent and not
// of line style like the others.
QV_VOCABULARY(TextUnderlineType, dash, dashHeavy, dashLong, dashLongHeavy, dbl, dotDash, dotDashHeavy,
              dotDotDash, dotDotDashHeavy, dotted, dottedHeavy, heavy, none, sng, wavy, wavyDbl, wavyHeavy,
              words);

// The frame of a floating object.
QV_VOCABULARY(RelFromH, character, column, insideMargin, leftMargin, margin, outsideMargin, page,
              rightMargin);
// Vertical counterpart of RelFromH: line and paragraph take the place of character and column, and
// topMargin and bottomMargin that of the side margins.
QV_VOCABULARY(RelFromV, bottomMargin, insideMargin, line, margin, outsideMargin, page, paragraph, topMargin);
// inside and outside depend on whether the page is odd or even, unlike left and right.
QV_VOCABULARY(AlignH, center, inside, left, outside, right);
// Shares center, inside and outside with AlignH, but the two are separate types.
QV_VOCABULARY(AlignV, bottom, center, inside, outside, top);
// What a relative width is measured against. Unlike RelFromH it has no character or column, but it
// has parentContainer.
QV_VOCABULARY(SizeRelFromH, insideMargin, leftMargin, margin, outsideMargin, page, parentContainer,
              rightMargin);
// What a relative height is measured against. It lacks the line and paragraph of RelFromV and adds
// keepAspectRatio, which names no area of the page.
QV_VOCABULARY(SizeRelFromV, bottomMargin, insideMargin, keepAspectRatio, margin, outsideMargin, page,
              topMargin);
// The sides of an object on which text may run; largest picks the wider one.
QV_VOCABULARY(WrapText, bothSides, largest, left, right);

// Geometry. The presets are the ones that the host can draw.
QV_VOCABULARY(PathFillMode, darken, darkenLess, lighten, lightenLess, none, norm);
// Capitals sort before small letters, so noSmoking comes before nonIsoscelesTrapezoid, and star10
// comes before star4. A shape that is not listed has no enumerator, so code that uses this type
// cannot name it.
QV_VOCABULARY(PresetShape, accentBorderCallout1, accentBorderCallout2, accentBorderCallout3, accentCallout1,
              accentCallout2, accentCallout3, actionButtonBackPrevious, actionButtonBeginning,
              actionButtonBlank, actionButtonDocument, actionButtonEnd, actionButtonForwardNext,
              actionButtonHelp, actionButtonHome, actionButtonInformation, actionButtonMovie,
              actionButtonReturn, actionButtonSound, arc, bentArrow, bentConnector2, bentConnector3,
              bentConnector4, bentConnector5, bentUpArrow, bevel, blockArc, borderCallout1, borderCallout2,
              borderCallout3, bracePair, bracketPair, callout1, callout2, callout3, can, chartPlus, chartStar,
              chartX, chevron, chord, circularArrow, cloud, cloudCallout, corner, cornerTabs, cube,
              curvedConnector2, curvedConnector3, curvedConnector4, curvedConnector5, curvedDownArrow,
              curvedLeftArrow, curvedRightArrow, curvedUpArrow, decagon, diagStripe, diamond, dodecagon,
              donut, doubleWave, downArrow, downArrowCallout, ellipse, ellipseRibbon, ellipseRibbon2,
              flowChartAlternateProcess, flowChartCollate, flowChartConnector, flowChartDecision,
              flowChartDelay, flowChartDisplay, flowChartDocument, flowChartExtract, flowChartInputOutput,
              flowChartInternalStorage, flowChartMagneticDisk, flowChartMagneticDrum, flowChartMagneticTape,
              flowChartManualInput, flowChartManualOperation, flowChartMerge, flowChartMultidocument,
              flowChartOfflineStorage, flowChartOffpageConnector, flowChartOnlineStorage, flowChartOr,
              flowChartPredefinedProcess, flowChartPreparation, flowChartProcess, flowChartPunchedCard,
              flowChartPunchedTape, flowChartSort, flowChartSummingJunction, flowChartTerminator,
              foldedCorner, frame, funnel, gear6, gear9, halfFrame, heart, heptagon, hexagon, homePlate,
              horizontalScroll, irregularSeal1, irregularSeal2, leftArrow, leftArrowCallout, leftBrace,
              leftBracket, leftCircularArrow, leftRightArrow, leftRightArrowCallout, leftRightCircularArrow,
              leftRightRibbon, leftRightUpArrow, leftUpArrow, lightningBolt, line, lineInv, mathDivide,
              mathEqual, mathMinus, mathMultiply, mathNotEqual, mathPlus, moon, noSmoking,
              nonIsoscelesTrapezoid, notchedRightArrow, octagon, parallelogram, pentagon, pie, pieWedge,
              plaqueTabs, plus, quadArrow, quadArrowCallout, rect, ribbon, ribbon2, rightArrow,
              rightArrowCallout, rightBrace, rightBracket, round1Rect, round2DiagRect, round2SameRect,
              roundRect, rtTriangle, smileyFace, snip1Rect, snip2DiagRect, snip2SameRect, snipRoundRect,
              squareTabs, star10, star12, star16, star24, star32, star4, star5, star6, star7, star8,
              straightConnector1, stripedRightArrow, sun, swooshArrow, teardrop, trapezoid, triangle, upArrow,
              upArrowCallout, upDownArrow, upDownArrowCallout, uturnArrow, verticalScroll, wave,
              wedgeEllipseCallout, wedgeRectCallout, wedgeRoundRectCallout);

}  // namespace nq::ooxml

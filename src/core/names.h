// The local names of the elements and attributes that the filter reads or writes.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/namespaces.h"
#include "core/vocabulary.h"

namespace nq {

// clang-format off
QV_VOCABULARY(El,
    AlternateContent, Application, Choice, Default, Fallback, HyperlinkBase, NetControl, OLEObject,
    Override, Properties, Relationship, Relationships, Types, abstractNum, abstractNumId, accent1,
    accent2, accent3, accent4, accent5, accent6, adjustRightInd, ahLst, ahPolar, ahXY, alias, aliases,
    align, alpha, alphaMod, alphaOff, altChunk, altName, anchor, anchorlock, appearance, arc, arcTo,
    autoSpaceDE, autoSpaceDN, avLst, b, bCs, background, bar, basedOn, bdo, bdr, between, bevel, bg,
    bgClr, bgFillStyleLst, bibliography, bidi, bidiVisual, blip, blipFill, blue, blueMod, blueOff, body,
    bodyPr, bookmarkEnd, bookmarkStart, bool_, borderbottom, borderleft, borderright,
    bordersDoNotSurroundFooter, bordersDoNotSurroundHeader, bordertop, bottom, br, cNvCnPr, cNvCxnSpPr,
    cNvGraphicFramePr, cNvGrpSpPr, cNvPicPr, cNvPr, cNvSpPr, calcOnExit, calendar, cantSplit, caps,
    cellDel, cellIns, chExt, chOff, charset, checkBox, checkbox, checked, checkedState, citation, close,
    clrScheme, clrSchemeMapping, cnfStyle, col, color, cols, comboBox, commentRangeEnd, commentRangeStart,
    comp, compat, compatSetting, contentPart, contextualSpacing, coreProperties, cr, created, creator, cs,
    cubicBezTo, curve, custDash, custGeom, customXml, customXmlDelRangeEnd, customXmlDelRangeStart,
    customXmlInsRangeEnd, customXmlInsRangeStart, customXmlMoveFromRangeEnd, customXmlMoveFromRangeStart,
    customXmlMoveToRangeEnd, customXmlMoveToRangeStart, customXmlPr, cxn, cxnLst, cxnSp, cxnSpLocks,
    dataBinding,
    date, dateFormat, ddList, decimalSymbol, defPPr, defRPr, default_, defaultTabStop, del, delInstrText,
    delText,
    diagram, dir, displayBackgroundShape, divId, dk1, dk2, doNotAllowInsertDeleteSection,
    doNotTrackFormatting, doNotTrackMoves, doNotUseHTMLParagraphAutoSpacing, docDefaults, docPart,
    docPartBody, docPartCategory, docPartGallery, docPartList, docPartObj, docPartUnique, docPr, document,
    documentProtection, drawing, dropDownList, ds, dstrike, ea, eastAsianLayout, endParaRPr, effect,
    effectExtent, em,
    emboss, enabled, end, endCxn, entityPicker, entryMacro, equation, evenAndOddHeaders, exitMacro, ext,
    extLst, extent, f, family, ffData, fgClr, fill, fillRect, fillRef, fillStyleLst, fillToRect, fitText, fld,
    fldChar, fldData, fldSimple, fmtScheme, folHlink, font, fontScheme, fonts, footerReference, format,
    formulas, framePr, ftr, gamma, gd, gdLst, gradFill, graphic, graphicData, graphicFrame,
    graphicFrameLocks, gray, green, greenMod, greenOff, gridAfter, gridBefore, gridCol, gridSpan, group,
    grpFill, grpSp, grpSpLocks, grpSpPr, gs, gsLst, hMerge, hdr, headEnd, headerReference, helpText,
    highlight, hlink, hlinkClick, hslClr, hue, hueMod, hueOff, hyperlink, i, i1, i2, i4, iCs, id, ilvl,
    image, imagedata, imprint, ind, inline_, ins, insideH, insideV, instrText, inv, invGamma, isLgl, jc,
    keepLines, keepNext, kern, keywords, kinsoku, label, lang, latentStyles, latin, left, legacy, lid,
    lin, line, lineTo, link, listEntry, listItem, listSeparator, ln, lnRef, lnStyleLst, lnTo, lock,
    lockedCanvas, lpstr,
    lpwstr, lstStyle, lt1, lt2, lum, lumMod, lumOff, lvl, lvl1pPr, lvl2pPr, lvl3pPr, lvl4pPr, lvl5pPr,
    lvl6pPr, lvl7pPr, lvl8pPr, lvl9pPr, lvlJc, lvlOverride, lvlRestart, lvlText, majorFont,
    maxLength, minorFont, mirrorIndents, miter, modified, moveFrom, moveFromRangeEnd, moveFromRangeStart,
    moveTo, moveToRangeEnd, moveToRangeStart, multiLevelType, name, next, noAutofit, noBreakHyphen,
    noExtraLineSpacing, noFill, noProof, noTabHangInd, normAutofit, nsid, num, numFmt, numId, numPr,
    numStyleLink, numbering, nvCxnSpPr, nvGrpSpPr, nvPicPr, nvSpPr, oMath, object, objectEmbed, objectLink,
    off, outline, outlineLvl,
    oval, overflowPunct, p, pBdr, pPr, pPrDefault, pStyle, pageBreakBefore, panose1, path, pathLst,
    pattFill, pctHeight, pctPosHOffset, pctPosVOffset, pctWidth, permEnd, permStart, pgBorders, pgMar,
    pgNum, pgNumType, pgSz, pic, picLocks, pict, picture, pitch, placeholder, polyline, pos, posOffset,
    position, positionH, positionV, proofErr, property, prstClr, prstDash, prstGeom, pt, ptab, qFormat,
    quadBezTo, r, r4, r8, rFonts, rPr, rPrChange, rPrDefault, rStyle, rect, red, redMod, redOff,
    repeatingSection, repeatingSectionItem, result, richText, right, round, roundrect, rtl, ruby, rubyBase,
    sat, satMod, satOff, scene3d, schemeClr, scrgbClr, sdt, sdtContent, sdtEndPr, sdtPr, sectPr, sectionTitle,
    settings, shade, shadow, shape, shapetype, shd, showingPlcHdr, sig, simplePos, size, sizeAuto,
    sizeRelH, sizeRelV, smallCaps, smartTag, smartTagPr, snapToGrid, softHyphen, solidFill, sp, sp3d,
    spAutoFit, spLocks, spPr, spacing, specVanish, srcRect, srgbClr, stCxn, start, startOverride,
    statusText, storeMappedDataAs, stretch, strike, stroke, style, styleLink, styles, subDoc, subject,
    suff, suppressAutoHyphens, suppressLineNumbers, suppressOverlap, sym, sysClr, sz, szCs, t, tab,
    tabIndex, tabs, tag, tailEnd, tbl, tblBorders, tblCellMar, tblGrid, tblHeader, tblInd, tblLayout,
    tblLook, tblPr, tblPrEx, tblStyle, tblStyleColBandSize, tblStylePr, tblStyleRowBandSize, tblW, tc,
    tcBorders, tcMar, tcPr, tcW, temporary, text, textAlignment, textDirection, textInput, textbox,
    textboxTightWrap, theme, themeElements, themeFontLang, tile, tileRect, tint, title, titlePg, tl2br, tmpl, top,
    topLinePunct, tr, tr2bl, trHeight, trPr, trackRevisions, qvProtect, qvVer, txBody, txSp, txbx,
    txbxContent, type, u,
    uncheckedState, vAlign, vMerge, vanish, vertAlign, w, wAfter, wBefore, webExtensionCreated,
    webExtensionLinked, webHidden, wgp, whole, widowControl, wordWrap, wpc, wrap, wrapNone, wrapPolygon,
    wrapSquare, wrapThrough, wrapTight, wrapTopAndBottom, wsp, xfrm)

QV_VOCABULARY(At,
    ContentType, DrawAspect, Extension, Id, Ignorable, MustUnderstand, ObjectID, PartName,
    PreserveAttributes, PreserveElements, ProcessContent, ProgID, RGBAlphaVal, Requires, ShapeID, Target,
    TargetMode, Type, abstractNumId, accent1, accent2, accent3, accent4, accent5, accent6, adj, after,
    afterAutospacing, afterLines, algIdExt, algIdExtSource, algn, algorithmName, alignment, allowOverlap,
    allowincell, allowoverlap, alt, althref, anchor, anchorCtr, anchorLock, ang, arcsize, ascii,
    asciiTheme, aspectratio, author, autosize, b, bIns, before, beforeAutospacing, beforeLines, behindDoc,
    bg1, bg2, bidi, bilevel, blacklevel, borderbottomcolor, borderleftcolor, borderrightcolor,
    bordertopcolor, bottom, bullet, button, bwMode, bwmode, bwnormal, bwpure, cap, char_, characterSet,
    charset, chromakey, class_, clear, clip, cliptowrap, cmpd, code, colFirst, colLast, color, combine,
    combineBrackets, compatLnSpc, connectortype, connecttype, coordorigin, coordsize, cropbottom,
    cropleft, cropright, croptop, cryptAlgorithmClass, cryptAlgorithmSid, cryptAlgorithmType,
    cryptProvider, cryptProviderType, cryptProviderTypeExt, cryptProviderTypeExtSource, cryptSpinCount,
    cs, csb0, csb1, cstheme, customStyle, cx, cy, d, date, defLockedState, defQFormat, defSemiHidden,
    defUIPriority, defUnhideWhenUsed, default_, descr, detectmouseclick, dgmlayout, dgmlayoutmru,
    dgmnodekind, dirty, display, displayText, distB, distL, distR, distT, docLocation, doceh, doch,
    doubleclicknotify, dpi, drawAspect, dropCap, dxaOrig, dyaOrig, eastAsia, eastAsiaTheme, ed, edGrp,
    edit, editas, embed, embosscolor, end, endChars, enforcement, eqn, equalWidth, equationxml, evenHBand,
    evenVBand, ext, extrusionOk, extrusionok, fill, fillcolor, filled, firstColumn, firstLine,
    firstLineChars, firstRow, firstRowFirstColumn, firstRowLastColumn, fitToCanvas, fldCharType, fldLock,
    flip, flipH, flipV, fmla, fmt, fmtid, followedHyperlink, font, footer, forceAA, forcedash, formatting,
    frame, fromWordArt, fullDate, g, gain, gamma, gdRefAng, gdRefR, gdRefX, gdRefY, gfxdata,
    gradientshapeok, grayscale, grouping, gutter, h, hAnchor, hAnsi, hAnsiTheme, hR, hRule, hSpace,
    hanging, hangingChars, hash, hashValue, header, hidden, hint, history, horzOverflow, hr, hralign,
    href, hrnoshade, hrpct, hrstd, hue, hyperlink, i, id, idx, ilvl, inset, insetmode, insetpen, instr,
    joinstyle, l, lIns, lastClr, lastColumn, lastRow, lastRowFirstColumn, lastRowLastColumn, lastValue,
    layoutInCell, leader, left, leftChars, legacy, legacyIndent, legacySpace, len, lim, line, lineRule,
    lines, link, linkTarget, locked, lum, lvl, maxAng, maxR, maxX, maxY, minAng, minR, minX, minY, movable,
    movie, multiLine, name, noAdjustHandles, noChangeArrowheads, noChangeAspect, noChangeShapeType,
    noCrop, noDrilldown, noEditPoints, noGrp, noHBand, noMove, noResize, noRot, noSelect, noTextEdit,
    noUngrp, noVBand, none, normalEastAsianFlow, null, num, numCol, numId, oddHBand, oddVBand, offsetFrom,
    ole, oleicon, oleid, on, oned, opacity, orient, path, perm, pict, pid, pitchFamily, pos, position,
    preferRelativeResize, preferrelative, prefixMappings, print, progId, prst, r, rIns, recolortarget,
    regroupid, relativeFrom, relativeHeight, relativeTo, relid, right, rightChars, rot, rotWithShape, rotation,
    rtlCol, salt, saltValue, sat, scaled, script, selected, selection, sep, shadow, shapeId, simplePos,
    sizable, sp, space, spcCol, spcFirstLastPara, spid, spinCount, spt, src, stAng, start, startChars,
    storeItemID, stroke, strokecolor, stroked, strokeweight, style, styleId, swAng, sx, sy, syscol, sz, t,
    t1, t2, tIns, tablelimits, tableproperties, target, tentative, text, tgtFrame, themeColor, themeFill,
    themeFillShade, themeFillTint, themeShade, themeTint, title, tooltip, top, tx, txBox, ty, type,
    typeface, u, upright, uri, usb0, usb1, usb2, usb3, userdrawn, userhidden, vAnchor, vSpace, val, value,
    version, vert, vertCompress, vertOverflow, w, wR, width, wrap, wrapText, wrapcoords, x, xAlign, xmlns,
    xpath, y, yAlign, zOrder)
// clang-format on

inline constexpr El kUnknownElement{0xFFFF};
inline constexpr At kUnknownAttribute{0xFFFF};

/// A namespace and a local name in one number, for a `switch` over names of several namespaces.
enum class NameCode : uint32_t {};

constexpr NameCode MakeNameCode(Ns ns, uint16_t local) {
  return NameCode{static_cast<uint32_t>(ns) << 16 | local};
}
constexpr NameCode Code(Ns ns, El name) { return MakeNameCode(ns, static_cast<uint16_t>(name)); }
constexpr NameCode Code(Ns ns, At name) { return MakeNameCode(ns, static_cast<uint16_t>(name)); }

constexpr Ns NamespaceOf(NameCode code) { return static_cast<Ns>(static_cast<uint32_t>(code) >> 16); }
constexpr El ElementOf(NameCode code) { return static_cast<El>(static_cast<uint16_t>(code)); }
constexpr At AttributeOf(NameCode code) { return static_cast<At>(static_cast<uint16_t>(code)); }

/// Empty for an unknown name.
std::string_view LocalName(El name);
std::string_view LocalName(At name);

/// kUnknownElement and kUnknownAttribute for names that are not in the lists.
El FindElementName(std::string_view localName);
At FindAttributeName(std::string_view localName);

}  // namespace nq

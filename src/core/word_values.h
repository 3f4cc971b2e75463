// The enumerated simple types of WordprocessingML, which the import parses and the export writes.
#pragma once

#include "core/vocabulary.h"

namespace nq {

// Runs
QV_VOCABULARY(HighlightColor, black, blue, cyan, darkBlue, darkCyan, darkGray, darkGreen, darkMagenta,
              darkRed, darkYellow, green, lightGray, magenta, none, red, white, yellow);
// The value-initialised style is `dash`, not `none`, so a missing underline must be told apart by
// other means, such as an empty optional. `double_` reads and writes as "double".
QV_VOCABULARY(UnderlineStyle, dash, dashDotDotHeavy, dashDotHeavy, dashLong, dashLongHeavy, dashedHeavy,
              dotDash, dotDotDash, dotted, dottedHeavy, double_, none, single, thick, wave, wavyDouble,
              wavyHeavy, words);
// `baseline` is an entry of its own, so a run that states it differs from one that states nothing,
// for which ParseName has no enumerator.
QV_VOCABULARY(RunVerticalAlign, baseline, subscript, superscript);
// The major slots name the theme's heading fonts and the minor ones its body fonts.
QV_VOCABULARY(ThemeFontSlot, majorAscii, majorBidi, majorEastAsia, majorHAnsi, minorAscii, minorBidi,
              minorEastAsia, minorHAnsi);
// `default_` needs its underscore because the plain word is a C++ keyword; its text is "default".
QV_VOCABULARY(FontHint, cs, default_, eastAsia);
// The entries follow spelling, not density: `pct5` is number 16, after `pct45` at 15, so comparing
// enumerators does not compare shades. Some names drop a half: `pct12` is 12.5 percent, as
// `pct37`, `pct62` and `pct87` are 37.5, 62.5 and 87.5.
QV_VOCABULARY(ShadingPattern, clear, diagCross, diagStripe, horzCross, horzStripe, nil, pct10, pct12, pct15,
              pct20, pct25, pct30, pct35, pct37, pct40, pct45, pct5, pct50, pct55, pct60, pct62, pct65, pct70,
              pct75, pct80, pct85, pct87, pct90, pct95, reverseDiagStripe, solid, thinDiagCross,
              thinDiagStripe, thinHorzCross, thinHorzStripe, thinReverseDiagStripe, thinVertStripe,
              vertStripe);
QV_VOCABULARY(TextFlow, ltr, rtl);
QV_VOCABULARY(BreakType, column, page, textWrapping);
// `sdtLocked` keeps the control from being deleted, `contentLocked` keeps its content from being
// edited, and `sdtContentLocked` does both.
QV_VOCABULARY(ControlLock, contentLocked, sdtContentLocked, sdtLocked, unlocked);
// The numbers do not follow a field's course: `separate` is 2 but stands between `begin` and `end`
// in a document.
QV_VOCABULARY(FieldCharType, begin, end, separate);

// Paragraphs
QV_VOCABULARY(Jc, both, center, distribute, end, highKashida, left, lowKashida, mediumKashida, numTab, right,
              start, thaiDistribute);
// Zero is `atLeast`, while WordprocessingML takes a missing rule as "auto", so a value-initialised
// LineRule is not the format's default.
QV_VOCABULARY(LineRule, atLeast, auto_, exact);
// `left` and `start` parse to different enumerators, as do `right` and `end`; code that treats
// them alike must name both.
QV_VOCABULARY(TabJc, bar, center, clear, decimal, end, left, num, right, start);
QV_VOCABULARY(TabLeader, dot, heavy, hyphen, middleDot, none, underscore);
QV_VOCABULARY(PTabAlignment, center, left, right);
QV_VOCABULARY(PTabRelativeTo, indent, margin);
// Holds two spellings of the same flows, such as `lrTb` and `tb`, or `tbRl` and `rl`. They stay
// distinct after parsing, so a switch needs a case for each.
QV_VOCABULARY(TextDirection, btLr, lr, lrTb, lrTbV, lrV, rl, rlV, tb, tbLrV, tbRl, tbRlV, tbV);
QV_VOCABULARY(TextAlignment, auto_, baseline, bottom, center, top);
QV_VOCABULARY(TextboxTightWrap, allLines, firstAndLastLine, firstLineOnly, lastLineOnly, none);

// Frames
QV_VOCABULARY(DropCap, drop, margin, none);
QV_VOCABULARY(FrameWrap, around, auto_, none, notBeside, through, tight);
QV_VOCABULARY(FrameAnchor, margin, page, text);
QV_VOCABULARY(XAlign, center, inside, left, outside, right);
QV_VOCABULARY(YAlign, bottom, center, inline_, inside, outside, top);
// Has the same names and numbers as LineRule, but as a scoped enum it does not convert to it
// without a cast.
QV_VOCABULARY(HeightRule, atLeast, auto_, exact);

// Tables
QV_VOCABULARY(TableJc, center, end, left, right, start);
// The type decides the unit of the number beside it: `dxa` counts twentieths of a point, so 1440
// is an inch.
QV_VOCABULARY(WidthType, auto_, dxa, nil, pct);
QV_VOCABULARY(TableLayoutType, autofit, fixed);
// A merge element without a value means "continue" in the format; ParseName gives nothing for an
// empty text, so that case is the caller's to handle.
QV_VOCABULARY(MergeType, continue_, restart);
QV_VOCABULARY(VerticalJc, both, bottom, center, top);

// Sections
QV_VOCABULARY(SectionMark, continuous, evenPage, nextColumn, nextPage, oddPage);
// Zero is `landscape`, although a page without a stated orientation is portrait.
QV_VOCABULARY(PageOrientation, landscape, portrait);
QV_VOCABULARY(PageBorderDisplay, allPages, firstPage, notFirstPage);
QV_VOCABULARY(PageBorderOffset, page, text);
// Zero is `back`, whereas the format's default is "front".
QV_VOCABULARY(PageBorderZOrder, back, front);
QV_VOCABULARY(HeaderFooterType, default_, even, first);

// Lists
QV_VOCABULARY(NumberFormat, aiueo, aiueoFullWidth, arabicAbjad, arabicAlpha, bahtText, bullet, cardinalText,
              chicago, chineseCounting, chineseCountingThousand, chineseLegalSimplified, chosung, custom,
              decimal, decimalEnclosedCircle, decimalEnclosedCircleChinese, decimalEnclosedFullstop,
              decimalEnclosedParen, decimalFullWidth, decimalFullWidth2, decimalHalfWidth, decimalZero,
              dollarText, ganada, hebrew1, hebrew2, hex, hindiConsonants, hindiCounting, hindiNumbers,
              hindiVowels, ideographDigital, ideographEnclosedCircle, ideographLegalTraditional,
              ideographTraditional, ideographZodiac, ideographZodiacTraditional, iroha, irohaFullWidth,
              japaneseCounting, japaneseDigitalTenThousand, japaneseLegal, koreanCounting, koreanDigital,
              koreanDigital2, koreanLegal, lowerLetter, lowerRoman, none, numberInDash, ordinal, ordinalText,
              russianLower, russianUpper, taiwaneseCounting, taiwaneseCountingThousand, taiwaneseDigital,
              thaiCounting, thaiLetters, thaiNumbers, upperLetter, upperRoman, vietnameseCounting);
// Zero is `nothing`, whereas a level that states no suffix has a tab.
QV_VOCABULARY(LevelSuffix, nothing, space, tab);
QV_VOCABULARY(MultiLevelType, hybridMultilevel, multilevel, singleLevel);

// Styles
QV_VOCABULARY(StyleType, character, numbering, paragraph, table);
// The corner cells are named by compass point: `neCell` is the top right one, `swCell` the bottom
// left.
QV_VOCABULARY(StyleCondition, band1Horz, band1Vert, band2Horz, band2Vert, firstCol, firstRow, lastCol,
              lastRow, neCell, nwCell, seCell, swCell, wholeTable);

// Fonts
QV_VOCABULARY(FontFamily, auto_, decorative, modern, roman, script, swiss);
// NameOf gives "default" for a value-initialised pitch, because `default_` comes first.
QV_VOCABULARY(FontPitch, default_, fixed, variable);

}  // namespace nq

// The border styles of WordprocessingML: 25 kinds of line, and the art borders.
#pragma once

#include "core/vocabulary.h"

namespace nq {

// clang-format off
QV_VOCABULARY(BorderStyle,
    apples, archedScallops, babyPacifier, babyRattle, balloons3Colors, balloonsHotAir, basicBlackDashes,
    basicBlackDots, basicBlackSquares, basicThinLines, basicWhiteDashes, basicWhiteDots,
    basicWhiteSquares, basicWideInline, basicWideMidline, basicWideOutline, bats, birds, birdsFlight,
    cabins, cakeSlice, candyCorn, celticKnotwork, certificateBanner, chainLink, champagneBottle,
    checkedBarBlack, checkedBarColor, checkered, christmasTree, circlesLines, circlesRectangles,
    classicalWave, clocks, compass, confetti, confettiGrays, confettiOutline, confettiStreamers,
    confettiWhite, cornerTriangles, couponCutoutDashes, couponCutoutDots, crazyMaze, creaturesButterfly,
    creaturesFish, creaturesInsects, creaturesLadyBug, crossStitch, cup, custom, dashDotStroked,
    dashSmallGap, dashed, decoArch, decoArchColor, decoBlocks, diamondsGray, dotDash, dotDotDash, dotted,
    double_, doubleD, doubleDiamonds, doubleWave, earth1, earth2, earth3, eclipsingSquares1,
    eclipsingSquares2, eggsBlack, fans, film, firecrackers, flowersBlockPrint, flowersDaisies,
    flowersModern1, flowersModern2, flowersPansy, flowersRedRose, flowersRoses, flowersTeacup,
    flowersTiny, gems, gingerbreadMan, gradient, handmade1, handmade2, heartBalloon, heartGray, hearts,
    heebieJeebies, holly, houseFunky, hypnotic, iceCreamCones, inset, lightBulb, lightning1, lightning2,
    mapPins, mapleLeaf, mapleMuffins, marquee, marqueeToothed, moons, mosaic, musicNotes, nil, none,
    northwest, outset, ovals, packages, palmsBlack, palmsColor, paperClips, papyrus, partyFavor,
    partyGlass, pencils, people, peopleHats, peopleWaving, poinsettias, postageStamp, pumpkin1,
    pushPinNote1, pushPinNote2, pyramids, pyramidsAbove, quadrants, rings, safari, sawtooth, sawtoothGray,
    scaredCat, seattle, shadowedSquares, shapes1, shapes2, sharksTeeth, shorebirdTracks, single,
    skyrocket, snowflakeFancy, snowflakes, sombrero, southwest, stars, stars3d, starsBlack, starsShadowed,
    starsTop, sun, swirligig, thick, thickThinLargeGap, thickThinMediumGap, thickThinSmallGap,
    thinThickLargeGap, thinThickMediumGap, thinThickSmallGap, thinThickThinLargeGap,
    thinThickThinMediumGap, thinThickThinSmallGap, threeDEmboss, threeDEngrave, tornPaper, tornPaperBlack,
    trees, triangle1, triangle2, triangleCircle1, triangleCircle2, triangleParty, triangles, tribal1,
    tribal2, tribal3, tribal4, tribal5, tribal6, triple, twistedLines1, twistedLines2, vine, wave,
    waveline, weavingAngles, weavingBraid, weavingRibbon, weavingStrips, whiteFlowers, woodwork,
    xIllusions, zanyTriangles, zigZag, zigZagStitch)
// clang-format on

bool IsLineBorderStyle(BorderStyle style);

}  // namespace nq

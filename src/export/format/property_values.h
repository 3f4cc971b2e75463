// Host sizes and colours in the units and spellings of WordprocessingML.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/color.h"
#include "core/measures.h"
#include "xml/tree.h"

namespace nq::exp {

/// The indents and spacings of a paragraph format are read as signed.
constexpr int16_t SignedLength(uint16_t twips) { return static_cast<int16_t>(twips); }

/// Rounds half away from zero.
constexpr int32_t TwipsToHalfPoints(int32_t twips) {
  constexpr int32_t kHalf = kTwipsPerHalfPoint / 2;
  return (twips + (twips < 0 ? -kHalf : kHalf)) / kTwipsPerHalfPoint;
}

/// The size in half-points. Only a negative height is that of the characters; any other gives 0.
constexpr int32_t FontSizeOfHeight(int16_t height) {
  return height < 0 ? std::max(1, TwipsToHalfPoints(-height)) : 0;
}

/// The w:sz of a border, in eighths of a point. The thinnest line stays visible.
constexpr uint32_t BorderWidthToEighths(uint16_t twips) {
  if (twips <= 3) return twips == 0 ? 0 : 1;
  return std::min((twips * 8 + kTwipsPerPoint / 2) / kTwipsPerPoint, 255);
}

/// The w:space of a border, in points.
constexpr uint32_t BorderSpacingToPoints(uint16_t twips) {
  return std::min((twips + kTwipsPerPoint / 2) / kTwipsPerPoint, 31);
}

/// "RRGGBB", or "auto" for the host's markers.
std::string FormatColorHex(Color color);

/// Adds a w:shd that fills with the colour.
void WriteShading(xml::Node parent, Color color);

constexpr std::u16string_view OnOffName(bool on) { return on ? u"on" : u"off"; }

/// Adds an on/off element in its short form: bare when on.
void WriteOnOff(xml::Node parent, El name, bool on);

/// Sets w:firstLine of a w:ind, or w:hanging for a negative indent.
void SetFirstLineIndent(xml::Node ind, int32_t twips);

/// Names one face for all four scripts in a w:rFonts.
void SetFontFaces(xml::Node rFonts, std::u16string_view face);

}  // namespace nq::exp

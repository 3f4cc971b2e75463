// Borders of paragraphs, pages, tables and cells.
#pragma once

#include <cstdint>
#include <optional>

#include "core/border_styles.h"
#include "core/color.h"
#include "import/ooxml/theme.h"

namespace nq {

class Element;

struct BorderSpec {
  std::optional<BorderStyle> style = BorderStyle::none;  // nothing: the side is not given at this level
  uint32_t size = 0;                                     // eighths of a point
  uint32_t space = 0;                                    // twips
  Color color = Color::kUnset;
  ThemeColorRef themeColor;
  bool shadow = false;
  bool frame = false;

  bool IsDrawn() const { return style && style != BorderStyle::nil && style != BorderStyle::none; }
  bool operator==(const BorderSpec&) const = default;
};

/// By default every side has the style "none".
struct BorderSet {
  BorderSpec top;
  BorderSpec left;
  BorderSpec bottom;
  BorderSpec right;
  BorderSpec between;  // of a table: insideH
  BorderSpec bar;      // of a table: insideV

  /// A set in which no side is given.
  static BorderSet Unset();

  bool operator==(const BorderSet&) const = default;
};

/// Reads the attributes of one side.
BorderSpec ReadBorder(const Element& side);

/// Reads the children of `w:pBdr`, `w:pgBorders`, `w:tblBorders` or `w:tcBorders`. Sides that are absent are
/// unset.
BorderSet ReadParagraphBorders(const Element& borders);

/// Every side that `source` gives replaces that of `target`.
void MergeBorderSet(BorderSet& target, const BorderSet& source);

/// In twips: what a line of size 0 is drawn with.
inline constexpr uint32_t kThinnestBorder = 5;

uint32_t EighthPointsToTwips(uint64_t eighths);

/// The size of an art border counts points on a page and eighths of a point elsewhere.
enum class ArtBorderUnit { kEighthPoints, kPoints };

/// The width of all lines of the border together; 0 when it is not drawn.
uint32_t BorderWidthToTwips(const BorderSpec& border, ArtBorderUnit artUnit = ArtBorderUnit::kEighthPoints);

}  // namespace nq

/*
 * Repairs the page measures of a section and turns them into the section record of the host.
 * FinishSectionRecord has to run first: it gives margins that leave room on the page and a column
 * count that ColumnWidth can divide by. BuildHostSection then assembles flags, columns and page
 * borders from the helpers above it, and looks at the section before to tell whether a next-column
 * break stays on the page.
 */
#include "import/engine/section_record.h"

#include <algorithm>
#include <cstdlib>

#include "core/numbers.h"
#include "import/parts/document_settings.h"

namespace nq {
namespace {

/// A negative top or bottom margin keeps the text that far from the edge however tall the header or footer
/// grows; the host's margins are all the kind that give way to them, so the distance is the nearest it holds.
void MakeMarginsPositive(Sides<int32_t>& margins) {
  margins.left = std::max(margins.left, 0);
  margins.right = std::max(margins.right, 0);
  // Taken in 64 bits, because the absolute value of the lowest int32_t does not fit in 32;
  // Saturate brings it back to the highest.
  margins.top = Saturate<int32_t>(std::abs(int64_t{margins.top}));
  margins.bottom = Saturate<int32_t>(std::abs(int64_t{margins.bottom}));
}

// Margins that leave nothing between them are both dropped: on a page 12240 wide, 6120 and 6120
// become 0, while 6120 and 6119 stay. The sum is formed in 64 bits so that two huge margins cannot
// wrap.
void FitOppositeMargins(int32_t& first, int32_t& second, uint32_t pageExtent) {
  if (int64_t{first} + second >= pageExtent) first = second = 0;
}

// A distance from half the page on is replaced. On a page 15840 high, 8000 is not below 7920 and
// becomes 720; on one 1440 high the half is 720 itself, so the result is 0.
void FitHeaderDistance(uint32_t& distance, uint32_t pageHeight) {
  const uint32_t halfPage = pageHeight / 2;
  if (distance < halfPage) return;
  distance = halfPage > SectionRecord::kDefaultHeaderDistance ? SectionRecord::kDefaultHeaderDistance : 0;
}

template <class T, class Convert>
auto ConvertSides(const T& sides, Convert convert) {
  return Sides<decltype(convert(sides.left))>{convert(sides.left), convert(sides.top), convert(sides.right),
                                              convert(sides.bottom)};
}

/// The next column after a section of one column is at the top of the next page.
bool StaysOnPage(const SectionRecord& section, const SectionRecord* previous) {
  if (section.mark == SectionMark::nextColumn) return !previous || previous->columns.count > 1;
  return section.mark == SectionMark::continuous;
}

Flags<HostSectionFlag> BuildHostSectionFlags(const SectionRecord& section, const SectionRecord* previous) {
  using Flag = HostSectionFlag;
  const bool staysOnPage = StaysOnPage(section, previous);
  Flags<Flag> flags{section.orientation == PageOrientation::portrait ? Flag::kPortrait : Flag::kLandscape,
                    staysOnPage ? Flag::kContinuous : Flag::kNewPage,
                    section.restartsPageNumbers ? Flag::kRestartsNumbering : Flag::kContinuesNumbering};
  // A single column counts as equal, whatever equalWidth says.
  flags.Set(Flag::kEqualColumns, !section.columns.AreUnequal());
  return flags;
}

HostColumns BuildHostColumns(const SectionColumns& columns) {
  HostColumns host;
  if (columns.count == 1) return host;

  host.count = Narrow<uint16_t>(columns.count);
  if (columns.separator) host.separatorWidth = HostColumns::kSeparatorWidth;
  if (columns.equalWidth) {
    host.equalSpacing = columns.spacing;
    return host;
  }
  for (const SectionColumn& column : columns.unequal) {
    host.widths.push_back(column.width);
    host.spacings.push_back(column.spaceAfter);
  }
  // Spacings stand between columns, so three columns have three widths and two spacings. The
  // vector must hold a column here, as pop_back on an empty one is undefined.
  host.spacings.pop_back();
  return host;
}

HostPageBorders BuildHostPageBorders(const PageBorders& borders, const DocumentSettings& settings,
                                     const Theme& theme) {
  HostPageBorders host;
  host.widths = ConvertSides(borders.sides, [](const BorderSpec& side) -> uint16_t {
    return Saturate<int16_t>(BorderWidthToTwips(side, ArtBorderUnit::kPoints));
  });
  host.spacings = ConvertSides(
      borders.sides, [](const BorderSpec& side) -> uint16_t { return Saturate<int16_t>(side.space); });
  host.colors = ConvertSides(borders.sides, [&](const BorderSpec& side) {
    // A theme colour that resolves wins over the colour given beside it; a result that is not RGB
    // becomes the automatic one.
    const Color color = theme.ResolveThemeColor(side.themeColor).value_or(side.color);
    return IsRgb(color) ? color : Color::kAutoText;
  });
  host.flags.Set(HostPageBorderFlag::kFromText, borders.offsetFrom == PageBorderOffset::text);
  host.flags.Set(HostPageBorderFlag::kSurroundsHeader, settings.bordersSurroundHeader);
  host.flags.Set(HostPageBorderFlag::kSurroundsFooter, settings.bordersSurroundFooter);
  host.flags.Set(HostPageBorderFlag::kFirstPageOnly, borders.display == PageBorderDisplay::firstPage);
  host.flags.Set(HostPageBorderFlag::kNotOnFirstPage, borders.display == PageBorderDisplay::notFirstPage);
  return host;
}

}  // namespace

int32_t SectionRecord::ContentWidth() const {
  return Saturate<int32_t>(std::max<int64_t>(int64_t{pageWidth} - margins.left - margins.right, 0));
}

int32_t SectionRecord::ColumnWidth() const {
  if (columns.AreUnequal()) return Saturate<int32_t>(columns.unequal.front().width);
  // With the default page and two columns, 9360 less one gap of 720, halved, is 4320 twips. Gaps
  // wider than the content give 0.
  const int64_t gaps = int64_t{columns.count - 1} * columns.spacing;
  return static_cast<int32_t>(std::max<int64_t>(ContentWidth() - gaps, 0) / columns.count);
}

void FinishSectionRecord(SectionRecord& section) {
  // Comes before the two fits, which add opposite margins up: a negative one would hide how much
  // the other takes.
  MakeMarginsPositive(section.margins);
  FitOppositeMargins(section.margins.left, section.margins.right, section.pageWidth);
  FitOppositeMargins(section.margins.top, section.margins.bottom, section.pageHeight);
  FitHeaderDistance(section.headerDistance, section.pageHeight);
  FitHeaderDistance(section.footerDistance, section.pageHeight);
  if (section.columns.count == 0) section.columns = {};
}

HostSectionRecord BuildHostSection(const SectionRecord& section, const SectionRecord* previous,
                                   const DocumentSettings& settings, const Theme& theme) {
  HostSectionRecord host;
  host.pageWidth = section.pageWidth;
  host.pageHeight = section.pageHeight;
  host.margins = ConvertSides(section.margins, [](int32_t margin) { return Saturate<int16_t>(margin); });
  host.headerDistance = host.firstHeaderDistance = Saturate<int16_t>(section.headerDistance);
  host.footerDistance = host.firstFooterDistance = Saturate<int16_t>(section.footerDistance);
  host.flags = BuildHostSectionFlags(section, previous);
  host.columns = BuildHostColumns(section.columns);
  host.pageBorders = BuildHostPageBorders(section.borders, settings, theme);
  return host;
}

}  // namespace nq

/*
 * Fills the host's paragraph record from a paragraph format. BuildHostParagraphFormat starts from
 * a default record, copies the numbering in and lets one helper after another write its own
 * fields. The order counts: the shading and border colours go into the numbering part after that
 * copy, and the tab stops come last because they read the direction and indents set before and may
 * change the right indent.
 */
#include "import/format/host_paragraph.h"

#include <algorithm>
#include <utility>

#include "core/numbers.h"
#include "import/format/host_tab_stops.h"
#include "import/parts/document_settings.h"

namespace nq {
namespace {

/// The host's lengths have 16 bits, and some readers of them take the top one for a sign.
uint16_t ToHostLength(int64_t twips) { return Saturate<uint16_t>(Saturate<int16_t>(twips)); }

void SetHostFlags(const ParagraphFormat& format, HostParaFormatEx& host) {
  host.flags.Set(HostParaFlag::kKeepLines, format.flags.Has(ParagraphFlag::kKeepLines));
  host.flags.Set(HostParaFlag::kKeepNext, format.flags.Has(ParagraphFlag::kKeepNext));
  host.flags.Set(HostParaFlag::kPageBreakBefore, format.flags.Has(ParagraphFlag::kPageBreakBefore));
  host.flags.Set(HostParaFlag::kWidowControl, format.flags.Has(ParagraphFlag::kWidowControl));
  host.flags.Set(HostParaFlag::kRightToLeft, format.flags.Has(ParagraphFlag::kBidi));
}

// `end` and `right` both mean the far side in reading direction, and a value not listed means the
// near one, so in a right-to-left paragraph `right` comes out left. Centred and justified text is
// the same either way.
void SetHostAlignment(const ParagraphFormat& format, HostParaFormatEx& host) {
  const bool rightToLeft = format.flags.Has(ParagraphFlag::kBidi);
  switch (format.justification) {
    case Jc::highKashida:
    case Jc::lowKashida:
    // Kashida is justified text with a flag on top, hence the fall through.
    case Jc::mediumKashida: host.flags.Set(HostParaFlag::kKashida); [[fallthrough]];
    case Jc::both:
    case Jc::distribute:
    case Jc::thaiDistribute: host.alignment = HostAlignment::kJustified; break;
    case Jc::center: host.alignment = HostAlignment::kCenter; break;
    case Jc::end:
    case Jc::right: host.alignment = rightToLeft ? HostAlignment::kLeft : HostAlignment::kRight; break;
    default: host.alignment = rightToLeft ? HostAlignment::kRight : HostAlignment::kLeft;
  }
}

/// Nothing can stand in the host's margins.
void SetHostIndents(const ParagraphFormat& format, HostParaFormatEx& host) {
  // Set first, as the limit on the first line below depends on it; a negative start becomes 0.
  host.leftIndent = ToHostLength(format.start);
  host.rightIndent = ToHostLength(format.end);
  // With a start of 360 and a first line of -720 the result is -360, which puts the line at the
  // margin itself.
  host.firstLineIndent = Saturate<int16_t>(std::max<int64_t>(format.firstLine, -host.leftIndent));
}

/// Word's automatic spacing in the manner of HTML, which shows none at the top of a story or cell and none at
/// the bottom of a cell.
constexpr uint16_t kHtmlAutoSpacing = 280;

// In twips for spacing; also the value of `line` that means single spacing under the auto rule.
constexpr int64_t kSingleLine = 240;

/// Spacing given only in hundredths of a line still shows in Word; where it comes with twips, those are
/// Word's own reckoning of the lines, and the host keeps twips.
int64_t SpacingInTwips(uint32_t twips, int32_t lines) {
  // 50 hundredths of a line give 50 * 240 / 100 = 120 twips.
  return twips == 0 && lines > 0 ? MulDiv64(lines, kSingleLine, 100) : twips;
}

void SetHostSpacing(const ParagraphFormat& format, const ParagraphContext& context,
                    const DocumentSettings& settings, HostParaFormatEx& host) {
  host.spaceBefore = ToHostLength(SpacingInTwips(format.before, format.beforeLines));
  host.spaceAfter = ToHostLength(SpacingInTwips(format.after, format.afterLines));
  // Without this setting the stated spacing stands, whatever the autospacing flags say.
  if (!settings.htmlAutoSpacing) return;
  if (format.flags.Has(ParagraphFlag::kBeforeAutospacing)) {
    host.spaceBefore = context.opensContainer ? 0 : kHtmlAutoSpacing;
  }
  if (format.flags.Has(ParagraphFlag::kAfterAutospacing)) {
    host.spaceAfter = context.closesCell ? 0 : kHtmlAutoSpacing;
  }
}

void SetHostLineSpacing(const ParagraphFormat& format, HostParaFormatEx& host) {
  const int64_t line = format.line;
  // A negative `line` is an exact height under any rule: -300 gives exactly 300 twips.
  const bool exact = line < 0 || format.lineRule == LineRule::exact;
  // An at-least height of 0 meets neither branch and leaves the record's defaults.
  if (exact || (format.lineRule == LineRule::atLeast && line > 0)) {
    host.flags.Set(HostParaFlag::kExactLineSpacing, exact);
    host.lineSpacingInTwips = true;
    host.lineSpacing = ToHostLength(std::abs(line));
  } else if (format.lineRule == LineRule::auto_) {
    // A percentage of single spacing: 360 gives 150.
    host.lineSpacing = ToHostLength(MulDiv64(line, 100, kSingleLine));
  }
}

void SetHostBorderLine(const BorderSpec& side, HostParaFormatEx& host) {
  // A thick line of 8 eighths counts as 16, which is 2 points or 40 twips.
  const uint64_t size = uint64_t{side.size} * (side.style == BorderStyle::thick ? 2 : 1);
  host.border.width = ToHostLength(std::max(EighthPointsToTwips(size), kThinnestBorder));
  host.border.spacing = ToHostLength(side.space);
  host.numbering.borderColor = IsRgb(side.color) ? side.color : Color::kAutoText;
  if (side.style == BorderStyle::double_ || side.style == BorderStyle::triple) {
    host.border.flags.Clear(HostBorderFlag::kSingle);
    host.border.flags.Set(HostBorderFlag::kDouble);
  }
}

/// The host draws all sides alike, so the first one that is drawn speaks for the others.
void SetHostBorder(const BorderSet& borders, HostParaFormatEx& host) {
  const std::pair<const BorderSpec*, HostBorderFlag> sides[] = {{&borders.top, HostBorderFlag::kTop},
                                                                {&borders.bottom, HostBorderFlag::kBottom},
                                                                {&borders.left, HostBorderFlag::kLeft},
                                                                {&borders.right, HostBorderFlag::kRight}};
  bool isFirst = true;
  // With no top line, a red bottom line and a blue left one, both come out red, as the bottom is
  // looked at first.
  for (const auto& [side, flag] : sides) {
    if (!side->IsDrawn()) continue;
    host.border.flags.Set(flag);
    if (std::exchange(isFirst, false)) SetHostBorderLine(*side, host);
  }
  host.border.flags.Set(HostBorderFlag::kNoLineBetween, borders.between.style == BorderStyle::none);
}

}  // namespace

HostParaFormatEx BuildHostParagraphFormat(const ParagraphFormat& format,
                                          const std::optional<HostParaNumbering>& numbering,
                                          const ParagraphContext& context, const DocumentSettings& settings,
                                          const Theme& theme) {
  HostParaFormatEx host;
  if (numbering) host.numbering = *numbering;
  host.numbering.shadingColor = ResolveShadingColor(format.shading, Color::kAutoBackground, theme);
  // The host keeps 0 for body text, so outline levels move up by one: level 0 becomes 1.
  host.outline = format.outlineLevel == kBodyTextOutlineLevel ? 0 : format.outlineLevel + 1;
  SetHostFlags(format, host);
  SetHostAlignment(format, host);
  SetHostIndents(format, host);
  SetHostSpacing(format, context, settings, host);
  SetHostLineSpacing(format, host);
  SetHostBorder(format.borders, host);
  BuildHostTabStops(format.tabs, numbering.has_value(), context, settings, host);
  return host;
}

}  // namespace nq

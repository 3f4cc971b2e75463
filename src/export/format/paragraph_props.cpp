/*
 * Turns a host paragraph format into children of a w:pPr, leaving out what the base style already
 * gives. WriteParagraphProps binds the element, the format and the base's format in a
 * ParagraphPropsWriter, whose write methods ask Changes whether a value has to be stated. Borders,
 * shading and tab stops go to functions of their own that receive the same base. The calls follow
 * the order that the schema demands of the children of w:pPr, so a new property has to be added at
 * its place in that sequence.
 */
#include "export/format/paragraph_props.h"

#include <algorithm>
#include <cstdlib>

#include "core/numbers.h"
#include "core/word_values.h"
#include "export/format/paragraph_border.h"
#include "export/format/property_values.h"
#include "export/format/style_table.h"
#include "export/format/tab_stops.h"

namespace nq::exp {
namespace {

using Format = HostParaFormatEx;

// With the automatic line rule, w:line counts 240ths of a line.
constexpr int32_t kSingleLine = 240;
// In w:outlineLvl 0 to 8 are the heading levels, and 9 is body text.
constexpr int kBodyTextLevel = 9;

/// In a package "left" and "right" mean the start and the end of the line; for the host they are the sides.
Jc JustificationOf(const Format& format) {
  const bool rightToLeft = format.flags.Has(HostParaFlag::kRightToLeft);
  switch (format.alignment) {
    case HostAlignment::kLeft: return rightToLeft ? Jc::right : Jc::left;
    case HostAlignment::kRight: return rightToLeft ? Jc::left : Jc::right;
    case HostAlignment::kCenter: return Jc::center;
    case HostAlignment::kJustified: break;
  }
  // The kashida flag matters for justified text alone; the other alignments have returned by now.
  return format.flags.Has(HostParaFlag::kKashida) ? Jc::mediumKashida : Jc::both;
}

struct ParagraphPropsWriter {
  xml::Node pPr;
  const Format& own;
  const Format* base;

  template <class Value>
  bool Changes(Value Format::*value) const {
    return !base || own.*value != base->*value;
  }

  bool Changes(Flags<HostParaFlag> flags) const { return !base || (own.flags ^ base->flags).HasAny(flags); }

  /// Indents that a base gives together with its list go with the list: a paragraph or style that leaves the
  /// list states its own, as the paragraph that a template's "no list" style sets in from the margin does.
  bool LeavesBaseList() const { return base && base->numbering.IsListItem() && !own.numbering.IsListItem(); }

  // Without a base an absent element already means off, so just a flag that is on is written. With
  // a base, off must be stated too, or the base's on would show through.
  void WriteFlag(El name, HostParaFlag flag) const {
    const bool on = own.flags.Has(flag);
    if (base ? Changes(flag) : on) WriteOnOff(pPr, name, on);
  }

  void WritePagination() const {
    WriteFlag(El::keepNext, HostParaFlag::kKeepNext);
    WriteFlag(El::keepLines, HostParaFlag::kKeepLines);
    WriteFlag(El::pageBreakBefore, HostParaFlag::kPageBreakBefore);
    // Unlike the flags above, this one is written as off even without a base, because Word takes a
    // missing w:widowControl as on.
    if (Changes(HostParaFlag::kWidowControl)) {
      pPr.AddWordVal(El::widowControl, OnOffName(own.flags.Has(HostParaFlag::kWidowControl)));
    }
  }

  // A list item states its numbering even when the base has the same. One that leaves the base's
  // list writes a default ListPlace instead of the caller's, to override the inherited w:numPr.
  void WriteNumbering(ListPlace list) const {
    if (!own.numbering.IsListItem()) {
      if (!LeavesBaseList()) return;
      list = {};
    }
    const xml::Node numPr = pPr.AddWord(El::numPr);
    numPr.AddWordVal(El::ilvl, list.ilvl);
    numPr.AddWordVal(El::numId, list.numId);
  }

  void WriteSpacing() const {
    const bool before = Changes(&Format::spaceBefore);
    const bool after = Changes(&Format::spaceAfter);
    // The value, its unit and the exact flag together make up w:line and w:lineRule, so a change
    // in one of them writes both attributes.
    const bool line = Changes(&Format::lineSpacing) || Changes(&Format::lineSpacingInTwips) ||
                      Changes(HostParaFlag::kExactLineSpacing);
    if (!before && !after && !line) return;

    const xml::Node spacing = pPr.AddWord(El::spacing);
    // The schema has no negative spacing.
    if (before) spacing.SetWord(At::before, std::max<int16_t>(0, SignedLength(own.spaceBefore)));
    // The stored value is unsigned but read as signed: 65526 is -10 and is written as 0.
    if (after) spacing.SetWord(At::after, std::max<int16_t>(0, SignedLength(own.spaceAfter)));
    if (line) SetLineSpacing(spacing);
  }

  void SetLineSpacing(xml::Node spacing) const {
    if (own.lineSpacingInTwips) {
      const bool exact = own.flags.Has(HostParaFlag::kExactLineSpacing);
      spacing.SetWord(At::line, own.lineSpacing)
          .SetWord(At::lineRule, exact ? LineRule::exact : LineRule::atLeast);
    } else {
      // The host's value is a percentage here: 150 gives 150 * 240 / 100 = 360, one and a half
      // lines.
      spacing.SetWord(At::line, MulDiv(own.lineSpacing, kSingleLine, 100))
          .SetWord(At::lineRule, LineRule::auto_);
    }
  }

  void WriteIndents() const {
    const bool leavesList = LeavesBaseList();
    const bool left = leavesList || Changes(&Format::leftIndent);
    const bool right = Changes(&Format::rightIndent);
    const bool firstLine = leavesList || Changes(&Format::firstLineIndent);
    if (!left && !right && !firstLine) return;

    const xml::Node ind = pPr.AddWord(El::ind);
    // Negative indents are kept, unlike negative spacing: 65176 is written as -360.
    if (left) ind.SetWord(At::left, SignedLength(own.leftIndent));
    if (right) ind.SetWord(At::right, SignedLength(own.rightIndent));
    if (firstLine) SetFirstLineIndent(ind, own.firstLineIndent);
  }

  void WriteJustification() const {
    // The direction counts as a change because JustificationOf swaps left and right by it: the
    // same host alignment gives another w:jc once the direction differs from the base's.
    if (Changes(&Format::alignment) || Changes({HostParaFlag::kRightToLeft, HostParaFlag::kKashida})) {
      pPr.AddWordVal(El::jc, JustificationOf(own));
    }
  }

  void WriteOutlineLevel() const {
    if (!Changes(&Format::outline)) return;
    // Host levels start at 1 and 0 means none, so 0 gives 9, 1 gives 0, 9 gives 8, and a level
    // beyond 9 also gives 8.
    pPr.AddWordVal(El::outlineLvl,
                   own.outline == 0 ? kBodyTextLevel : std::min<int>(own.outline, kBodyTextLevel) - 1);
  }
};

}  // namespace

void WriteParagraphProps(xml::Node pPr, const HostParaFormatEx& format, ListPlace list,
                         const ExportStyleEntry* base, int64_t textWidth) {
  const Format* inherited = base ? &base->paragraph : nullptr;
  const ParagraphPropsWriter writer{pPr, format, inherited};
  writer.WritePagination();
  writer.WriteNumbering(list);
  WriteParagraphBorder(pPr, format, inherited);
  WriteParagraphShading(pPr, format, inherited);
  WriteTabStops(pPr, format, inherited, textWidth);
  writer.WriteFlag(El::bidi, HostParaFlag::kRightToLeft);
  writer.WriteSpacing();
  writer.WriteIndents();
  writer.WriteJustification();
  writer.WriteOutlineLevel();
}

// Works on its own copy, so the caller's format keeps its numbering and page break.
HostParaFormatEx MakeFillerFormat(HostParaFormatEx format) {
  format.numbering.kind = HostNumberingKind::kNone;
  format.flags.Clear(HostParaFlag::kPageBreakBefore);
  return format;
}

void WriteParagraphMarkSize(xml::Node pPr, int32_t height) {
  // The sign of the height is dropped and the division truncates: -240 twips give 24 half-points,
  // and so do 245.
  pPr.AddWord(El::rPr).AddWordVal(El::sz, std::abs(height / kTwipsPerHalfPoint));
}

}  // namespace nq::exp

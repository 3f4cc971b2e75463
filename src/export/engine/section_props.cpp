/*
 * Builds the w:sectPr of a section from the host's record and the page worked out for it. Each
 * helper appends its elements to the node it is given, so the order of the calls in
 * WriteSectionProperties is the order in the file, which the schema fixes. The references need the
 * relationship numbers of the header and footer parts, so those parts have to exist before this
 * runs.
 */
#include "export/engine/section_props.h"

#include <algorithm>
#include <numeric>

#include "core/word_values.h"
#include "export/engine/for_each_side.h"
#include "export/format/property_values.h"
#include "package/package_writer.h"

namespace nq::exp {
namespace {

HeaderFooterType HeaderFooterTypeOf(HeaderSlot slot) {
  if (IsEvenSlot(slot)) return HeaderFooterType::even;
  return IsFirstPageSlot(slot) ? HeaderFooterType::first : HeaderFooterType::default_;
}

void WriteHeaderFooterReferences(xml::Node sectPr, const HeaderFooterRelations& relations) {
  for (const HeaderSlot slot : kHeaderSlots) {
    // Without a reference of a type, Word goes on with the header or footer of the section before.
    if (relations[slot] == 0) continue;
    sectPr.AddWord(IsFooterSlot(slot) ? El::footerReference : El::headerReference)
        .SetWord(At::type, HeaderFooterTypeOf(slot))
        .Set(Ns::r, At::id, FormatRelationshipId(relations[slot]));
  }
}

void WritePageGeometry(xml::Node sectPr, const ExportSection& section) {
  const PageGeometry& page = section.page;
  const xml::Node size = sectPr.AddWord(El::pgSz).SetWord(At::w, page.width).SetWord(At::h, page.height);
  // The orientation is only stated; width and height are written as they are and not swapped for
  // it.
  if (section.host->flags.Has(HostSectionFlag::kLandscape)) {
    size.SetWord(At::orient, PageOrientation::landscape);
  }
  // The schema requires all seven attributes, so the gutter is given even though it is 0.
  sectPr.AddWord(El::pgMar)
      .SetWord(At::top, page.margins.top)
      .SetWord(At::right, page.margins.right)
      .SetWord(At::bottom, page.margins.bottom)
      .SetWord(At::left, page.margins.left)
      .SetWord(At::header, section.headerDistance)
      .SetWord(At::footer, section.footerDistance)
      .SetWord(At::gutter, 0);
}

PageBorderDisplay PageBorderDisplayOf(Flags<HostPageBorderFlag> flags) {
  // Where both flags are set, the first page wins.
  if (flags.Has(HostPageBorderFlag::kFirstPageOnly)) return PageBorderDisplay::firstPage;
  return flags.Has(HostPageBorderFlag::kNotOnFirstPage) ? PageBorderDisplay::notFirstPage
                                                        : PageBorderDisplay::allPages;
}

void WritePageBorders(xml::Node sectPr, const HostPageBorders& borders) {
  const PageBorderDisplay display = PageBorderDisplayOf(borders.flags);
  const bool fromText = borders.flags.Has(HostPageBorderFlag::kFromText);
  // Borders without any line are left out only if the other settings are the plain ones too.
  // Otherwise w:pgBorders is written without sides and still carries the display and the offset.
  if (borders.widths == Sides<uint16_t>{} && fromText && display == PageBorderDisplay::allPages) return;

  const xml::Node pgBorders = sectPr.AddWord(El::pgBorders).SetWord(At::display, display);
  pgBorders.SetWord(At::offsetFrom, fromText ? PageBorderOffset::text : PageBorderOffset::page);
  const auto writeSide = [&](El side, uint16_t width, uint16_t spacing, Color color) {
    if (width == 0) return;
    pgBorders.AddWordVal(side, u"single")
        .SetWord(At::sz, BorderWidthToEighths(width))
        .SetWord(At::space, BorderSpacingToPoints(spacing))
        .SetWord(At::color, FormatColorHex(color));
  };
  ForEachSide(writeSide, borders.widths, borders.spacings, borders.colors);
}

// Expects a count of at least 1 and lists long enough for it, as WriteColumns checks; a count of 0
// would make the subspan below start far out of range.
void WriteColumnList(xml::Node cols, const HostColumns& columns, size_t count) {
  for (size_t index = 0; index + 1 < count; ++index) {
    cols.AddWord(El::col).SetWord(At::w, columns.widths[index]).SetWord(At::space, columns.spacings[index]);
  }
  // The last column also takes in those that Word has no room for.
  const auto rest = std::span(columns.widths).subspan(count - 1);
  // With 47 widths and a count of 45, the loop writes the first 44, and this column gets the sum
  // of the last three. The spacings between those three are not added.
  cols.AddWord(El::col)
      .SetWord(At::w, std::accumulate(rest.begin(), rest.end(), uint64_t{0}))
      .SetWord(At::space, 0);
}

void WriteColumns(xml::Node sectPr, const HostSectionRecord& section) {
  constexpr size_t kMaxColumns = 45;
  const HostColumns& columns = section.columns;
  const size_t count = std::min<size_t>(columns.count, kMaxColumns);
  // The last column has no spacing after it, so three columns need three widths but only two
  // spacings.
  const bool hasList = columns.widths.size() >= count && columns.spacings.size() + 1 >= count;
  // Lists that are too short fall back to equal columns, so WriteColumnList never reads past their
  // ends.
  const bool isEqual = section.flags.Has(HostSectionFlag::kEqualColumns) || !hasList;

  const xml::Node cols = sectPr.AddWord(El::cols);
  if (isEqual) {
    cols.SetWord(At::space, columns.equalSpacing);
  } else {
    // Makes Word take the widths from the w:col elements.
    cols.SetWord(At::equalWidth, false);
  }
  cols.SetWord(At::num, count);
  if (columns.separatorWidth != 0) cols.SetWord(At::sep, true);
  if (!isEqual) WriteColumnList(cols, columns, count);
}

}  // namespace

void WriteSectionProperties(xml::Node parent, const ExportSection& section,
                            const HeaderFooterRelations& relations) {
  const HostSectionRecord& host = *section.host;
  const xml::Node sectPr = parent.AddWord(El::sectPr);
  WriteHeaderFooterReferences(sectPr, relations);
  // Without a w:type, Word starts the section on a new page.
  if (host.flags.Has(HostSectionFlag::kContinuous)) sectPr.AddWordVal(El::type, SectionMark::continuous);
  WritePageGeometry(sectPr, section);
  if (host.pageBorders) WritePageBorders(sectPr, *host.pageBorders);
  if (section.pageNumberStart) sectPr.AddWord(El::pgNumType).SetWord(At::start, *section.pageNumberStart);
  // A single column is what Word assumes anyway. The test also keeps the count that reaches
  // WriteColumnList at 2 or more.
  if (host.columns.count > 1) WriteColumns(sectPr, host);
  if (section.hasTitlePage) sectPr.AddWord(El::titlePg);
}

}  // namespace nq::exp

/*
 * Writes /word/styles.xml: the document defaults first, then one style element for each table
 * entry that was not merged. Numbering and formatting are resolved through the shared format
 * tables while the styles are written, which is why those are passed as mutable.
 */
#include "core/word_values.h"
#include "export/format/paragraph_props.h"
#include "export/format/run_props.h"
#include "export/parts/format_parts.h"

namespace nq::exp {
namespace {

void WriteDocDefaults(xml::Node styles) {
  // Word measures sz in half-points, so 24 gives 12 points.
  constexpr int kTwelvePoints = 24;
  const xml::Node rPr = styles.AddWord(El::docDefaults).AddWord(El::rPrDefault).AddWord(El::rPr);
  rPr.AddWord(El::rFonts).SetWord(At::ascii, u"Arial");
  rPr.AddWordVal(El::sz, kTwelvePoints);
}

std::u16string_view NextStyleId(const ExportStyleEntry& entry, const ExportStyleTable& styles) {
  const int16_t next = entry.record->next;
  if (next == 0) return {};
  // A negative number stands for style 0: -1 looks up 0, while 5 looks up 5.
  return styles.Find(next < 0 ? 0 : next)->id;
}

void WriteStyle(xml::Node styles, const ExportStyleEntry& entry, FormatTables& tables,
                const HostStringList& strings) {
  const bool isParagraphStyle = entry.IsParagraphStyle();
  const xml::Node style =
      styles.AddWord(El::style)
          .SetWord(At::type, isParagraphStyle ? StyleType::paragraph : StyleType::character)
          .SetWord(At::styleId, entry.id);
  // Compared by address, so `entry` must be the table's own element and not a copy. The first
  // entry is the default style.
  if (&entry == &tables.styles.Entries().front()) style.SetWord(At::default_, true);
  style.AddWordVal(El::name, entry.name);
  if (entry.base) style.AddWordVal(El::basedOn, entry.base->id);
  if (isParagraphStyle) style.AddWordVal(El::next, NextStyleId(entry, tables.styles));
  // The schema fixes the order of the children: name, basedOn, next, qFormat, pPr, rPr.
  style.AddWord(El::qFormat);
  if (isParagraphStyle) {
    constexpr int64_t kNoTextArea = 0;
    const ListPlace list = tables.lists.ResolveStyleNumbering(entry, strings);
    WriteParagraphProps(style.AddWord(El::pPr), entry.paragraph, list, entry.base, kNoTextArea);
  }
  WriteStyleRunProps(style.AddWord(El::rPr), entry, tables);
}

}  // namespace

void WriteStylesPart(ExportPackage& target, FormatTables& tables, const HostStringList& strings) {
  // Without styles the package gets no styles part at all, rather than one with defaults alone.
  if (tables.styles.Entries().empty()) return;
  CDoxPackagePart& part = AddPackagePart(target, u"/word/styles.xml", ContentType::kStyles).part;
  WriteDocDefaults(part.Root());
  for (const ExportStyleEntry& entry : tables.styles.Entries()) {
    if (!entry.merged) WriteStyle(part.Root(), entry, tables, strings);
  }
  part.Finish();
}

}  // namespace nq::exp

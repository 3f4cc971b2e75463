/*
 * Finds the facts about a kind of embedded OLE object by its ProgID or by its class. Both
 * overloads search the same constant table from the top and pass what the search gives through one
 * helper, which makes a miss null. A pointer they return refers to static storage, so it stays
 * valid and nobody frees it.
 */
#include "package/embedded_package.h"

#include <algorithm>

#include "core/text.h"

namespace nq {
namespace {

using enum ContentType;

// No ProgID and no class stands in two rows, so the order of the rows does not matter; of two
// equal ones the first would win.
constexpr EmbeddedPackageKind kEmbeddedPackageKinds[] = {
    {u"Excel.Sheet.12", ParseClassId("{00020830-0000-0000-C000-000000000046}"), u"Worksheet", u"xlsx",
     kWorkbook},
    {u"Excel.SheetMacroEnabled.12", ParseClassId("{00020832-0000-0000-C000-000000000046}"),
     u"Macro-Enabled Worksheet", u"xlsm", kMacroWorkbook},
    {u"Excel.SheetBinaryMacroEnabled.12", ParseClassId("{00020833-0000-0000-C000-000000000046}"),
     u"Binary Worksheet", u"xlsb", kBinaryWorkbook},
    {u"Word.Document.12", kWordDocumentClass, u"Document", u"docx", kWordDocument},
    {u"Word.DocumentMacroEnabled.12", ParseClassId("{18A06B6B-2F3F-4E2B-A611-52BE631B2D22}"),
     u"Macro-Enabled Document", u"docm", kMacroWordDocument},
    {u"PowerPoint.Show.12", ParseClassId("{CF4F55F4-8F87-4D47-80BB-5808164BB3F8}"), u"Presentation", u"pptx",
     kPresentation},
    {u"PowerPoint.ShowMacroEnabled.12", ParseClassId("{DC020317-E6E2-4A62-B9FA-B3EFE16626F4}"),
     u"Macro-Enabled Presentation", u"pptm", kMacroPresentation},
    {u"PowerPoint.Slide.12", ParseClassId("{048EB43E-2059-422F-95E0-557DA96038AF}"), u"Slide", u"sldx",
     kSlide},
};

// A failed search gives the end of the table, which must not be dereferenced.
const EmbeddedPackageKind* FoundOrNull(const EmbeddedPackageKind* kind) {
  return kind != std::end(kEmbeddedPackageKinds) ? kind : nullptr;
}

}  // namespace

const EmbeddedPackageKind* FindEmbeddedPackageKind(std::u16string_view progId) {
  // The version belongs to the text compared: "excel.sheet.12" finds the first row,
  // "Excel.Sheet.8" none.
  return FoundOrNull(std::ranges::find_if(
      kEmbeddedPackageKinds, [progId](const auto& kind) { return EqualNoCase(kind.progId, progId); }));
}

const EmbeddedPackageKind* FindEmbeddedPackageKind(const ClassId& classId) {
  return FoundOrNull(std::ranges::find(kEmbeddedPackageKinds, classId, &EmbeddedPackageKind::classId));
}

}  // namespace nq

#include "package/embedded_package.h"

#include <algorithm>

#include "core/text.h"

namespace nq {
namespace {

/// The classes of the workbooks, documents and presentations, which differ only in their first field.
constexpr ClassId WorkbookClass(uint8_t low) {
  return {low, 0x08, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};
}

using enum ContentType;

constexpr EmbeddedPackageKind kEmbeddedPackageKinds[] = {
    {u"Excel.Sheet.12", WorkbookClass(0x30), u"Worksheet", u"xlsx", kWorkbook},
    {u"Excel.SheetMacroEnabled.12", WorkbookClass(0x32), u"Macro-Enabled Worksheet", u"xlsm", kMacroWorkbook},
    {u"Excel.SheetBinaryMacroEnabled.12", WorkbookClass(0x33), u"Binary Worksheet", u"xlsb", kBinaryWorkbook},
    {u"Word.Document.12", kWordDocumentClass, u"Document", u"docx", kWordDocument},
    {u"Word.DocumentMacroEnabled.12",
     {0x6B, 0x6B, 0xA0, 0x18, 0x3F, 0x2F, 0x2B, 0x4E, 0xA6, 0x11, 0x52, 0xBE, 0x63, 0x1B, 0x2D, 0x22},
     u"Macro-Enabled Document",
     u"docm",
     kMacroWordDocument},
    {u"PowerPoint.Show.12",
     {0xF4, 0x55, 0x4F, 0xCF, 0x87, 0x8F, 0x47, 0x4D, 0x80, 0xBB, 0x58, 0x08, 0x16, 0x4B, 0xB3, 0xF8},
     u"Presentation",
     u"pptx",
     kPresentation},
    {u"PowerPoint.ShowMacroEnabled.12",
     {0x17, 0x03, 0x02, 0xDC, 0xE2, 0xE6, 0x62, 0x4A, 0xB9, 0xFA, 0xB3, 0xEF, 0xE1, 0x66, 0x26, 0xF4},
     u"Macro-Enabled Presentation",
     u"pptm",
     kMacroPresentation},
    {u"PowerPoint.Slide.12",
     {0x3E, 0xB4, 0x8E, 0x04, 0x59, 0x20, 0x2F, 0x42, 0x95, 0xE0, 0x55, 0x7D, 0xA9, 0x60, 0x38, 0xAF},
     u"Slide",
     u"sldx",
     kSlide},
};

const EmbeddedPackageKind* FoundOrNull(const EmbeddedPackageKind* kind) {
  return kind != std::end(kEmbeddedPackageKinds) ? kind : nullptr;
}

}  // namespace

const EmbeddedPackageKind* FindEmbeddedPackageKind(std::u16string_view progId) {
  return FoundOrNull(std::ranges::find_if(
      kEmbeddedPackageKinds, [progId](const auto& kind) { return EqualNoCase(kind.progId, progId); }));
}

const EmbeddedPackageKind* FindEmbeddedPackageKind(const ClassId& classId) {
  return FoundOrNull(std::ranges::find(kEmbeddedPackageKinds, classId, &EmbeddedPackageKind::classId));
}

}  // namespace nq

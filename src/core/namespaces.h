// The XML namespaces that the filter knows.
#pragma once

#include <cstdint>
#include <string_view>

// Enumerator, transitional twin, the prefix that the export writes, URI.
// clang-format off
#define QV_NAMESPACES(X) \
  X(strictChart, chart, "", "http://purl.oclc.org/ooxml/drawingml/chart") \
  X(strictChartDrawing, chartDrawing, "", "http://purl.oclc.org/ooxml/drawingml/chartDrawing") \
  X(strictDiagram, diagram, "", "http://purl.oclc.org/ooxml/drawingml/diagram") \
  X(strictLockedCanvas, lockedCanvas, "", "http://purl.oclc.org/ooxml/drawingml/lockedCanvas") \
  X(strictA, a, "a", "http://purl.oclc.org/ooxml/drawingml/main") \
  X(strictPic, pic, "pic", "http://purl.oclc.org/ooxml/drawingml/picture") \
  X(strictSpreadsheetDrawing, spreadsheetDrawing, "", "http://purl.oclc.org/ooxml/drawingml/spreadsheetDrawing") \
  X(strictWp, wp, "wp", "http://purl.oclc.org/ooxml/drawingml/wordprocessingDrawing") \
  X(strictBibliography, bibliography, "", "http://purl.oclc.org/ooxml/officeDocument/bibliography") \
  X(strictCharacteristics, characteristics, "", "http://purl.oclc.org/ooxml/officeDocument/characteristics") \
  X(strictCustomProperties, customProperties, "", "http://purl.oclc.org/ooxml/officeDocument/customProperties") \
  X(strictCustomXml, customXml, "", "http://purl.oclc.org/ooxml/officeDocument/customXml") \
  X(strictCustomXmlDataProps, customXmlDataProps, "", "http://purl.oclc.org/ooxml/officeDocument/customXmlDataProps") \
  X(strictVt, vt, "vt", "http://purl.oclc.org/ooxml/officeDocument/docPropsVTypes") \
  X(strictExtendedProperties, extendedProperties, "", "http://purl.oclc.org/ooxml/officeDocument/extendedProperties") \
  X(strictMath, math, "", "http://purl.oclc.org/ooxml/officeDocument/math") \
  X(strictR, r, "r", "http://purl.oclc.org/ooxml/officeDocument/relationships") \
  X(strictS, s, "s", "http://purl.oclc.org/ooxml/officeDocument/sharedTypes") \
  X(strictPresentation, presentation, "", "http://purl.oclc.org/ooxml/presentationml/main") \
  X(strictSchemaLibrary, schemaLibrary, "", "http://purl.oclc.org/ooxml/schemaLibrary/main") \
  X(strictSpreadsheet, spreadsheet, "", "http://purl.oclc.org/ooxml/spreadsheetml/main") \
  X(strictW, w, "w", "http://purl.oclc.org/ooxml/wordprocessingml/main") \
  X(dcmitype, dcmitype, "dcmitype", "http://purl.org/dc/dcmitype/") \
  X(dc, dc, "dc", "http://purl.org/dc/elements/1.1/") \
  X(dcterms, dcterms, "dcterms", "http://purl.org/dc/terms/") \
  X(wne, wne, "", "http://schemas.microsoft.com/office/word/2006/wordml") \
  X(wpg2008, wpg2008, "", "http://schemas.microsoft.com/office/word/2008/6/28/wordprocessingGroup") \
  X(wps2008, wps2008, "", "http://schemas.microsoft.com/office/word/2008/6/28/wordprocessingShape") \
  X(w14, w14, "w14", "http://schemas.microsoft.com/office/word/2010/wordml") \
  X(wpc, wpc, "wpc", "http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas") \
  X(wp14, wp14, "", "http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing") \
  X(wpg, wpg, "wpg", "http://schemas.microsoft.com/office/word/2010/wordprocessingGroup") \
  X(wps, wps, "wps", "http://schemas.microsoft.com/office/word/2010/wordprocessingShape") \
  X(w15, w15, "w15", "http://schemas.microsoft.com/office/word/2012/wordml") \
  X(chart, chart, "", "http://schemas.openxmlformats.org/drawingml/2006/chart") \
  X(chartDrawing, chartDrawing, "", "http://schemas.openxmlformats.org/drawingml/2006/chartDrawing") \
  X(diagram, diagram, "", "http://schemas.openxmlformats.org/drawingml/2006/diagram") \
  X(lockedCanvas, lockedCanvas, "", "http://schemas.openxmlformats.org/drawingml/2006/lockedCanvas") \
  X(a, a, "a", "http://schemas.openxmlformats.org/drawingml/2006/main") \
  X(pic, pic, "pic", "http://schemas.openxmlformats.org/drawingml/2006/picture") \
  X(spreadsheetDrawing, spreadsheetDrawing, "", "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing") \
  X(wp, wp, "wp", "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing") \
  X(mc, mc, "mc", "http://schemas.openxmlformats.org/markup-compatibility/2006") \
  X(bibliography, bibliography, "", "http://schemas.openxmlformats.org/officeDocument/2006/bibliography") \
  X(characteristics, characteristics, "", "http://schemas.openxmlformats.org/officeDocument/2006/characteristics") \
  X(customProperties, customProperties, "", "http://schemas.openxmlformats.org/officeDocument/2006/custom-properties") \
  X(customXml, customXml, "", "http://schemas.openxmlformats.org/officeDocument/2006/customXml") \
  X(customXmlDataProps, customXmlDataProps, "", "http://schemas.openxmlformats.org/officeDocument/2006/customXmlDataProps") \
  X(vt, vt, "vt", "http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes") \
  X(extendedProperties, extendedProperties, "", "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties") \
  X(math, math, "", "http://schemas.openxmlformats.org/officeDocument/2006/math") \
  X(r, r, "r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships") \
  X(s, s, "s", "http://schemas.openxmlformats.org/officeDocument/2006/sharedTypes") \
  X(contentTypes, contentTypes, "", "http://schemas.openxmlformats.org/package/2006/content-types") \
  X(digitalSignature, digitalSignature, "", "http://schemas.openxmlformats.org/package/2006/digital-signature") \
  X(cp, cp, "cp", "http://schemas.openxmlformats.org/package/2006/metadata/core-properties") \
  X(relationships, relationships, "", "http://schemas.openxmlformats.org/package/2006/relationships") \
  X(presentation, presentation, "", "http://schemas.openxmlformats.org/presentationml/2006/main") \
  X(schemaLibrary, schemaLibrary, "", "http://schemas.openxmlformats.org/schemaLibrary/2006/main") \
  X(spreadsheet, spreadsheet, "", "http://schemas.openxmlformats.org/spreadsheetml/2006/main") \
  X(w, w, "w", "http://schemas.openxmlformats.org/wordprocessingml/2006/main") \
  X(qv19, qv19, "qv19", "http://schemas.qvdocx.example/qv/1900") \
  X(qv23, qv23, "qv23", "http://schemas.qvdocx.example/qv/2300") \
  X(qv24, qv24, "qv24", "http://schemas.qvdocx.example/qv/2400") \
  X(qv25, qv25, "qv25", "http://schemas.qvdocx.example/qv/2500") \
  X(qv26, qv26, "qv26", "http://schemas.qvdocx.example/qv/2600") \
  X(xmlns, xmlns, "", "http://www.w3.org/2000/xmlns/") \
  X(xsi, xsi, "xsi", "http://www.w3.org/2001/XMLSchema-instance") \
  X(xml, xml, "xml", "http://www.w3.org/XML/1998/namespace") \
  X(excel, excel, "", "urn:schemas-microsoft-com:office:excel") \
  X(o, o, "o", "urn:schemas-microsoft-com:office:office") \
  X(powerpoint, powerpoint, "", "urn:schemas-microsoft-com:office:powerpoint") \
  X(w10, w10, "w10", "urn:schemas-microsoft-com:office:word") \
  X(v, v, "v", "urn:schemas-microsoft-com:vml")
// clang-format on

namespace nq {

enum class Ns : uint16_t {
#define QV_ENUMERATOR(name, transitional, prefix, uri) name,
  QV_NAMESPACES(QV_ENUMERATOR)
#undef QV_ENUMERATOR
};

/// The namespace of a name that has none, such as an attribute without a prefix.
inline constexpr Ns kNoNamespace{0xFFFE};
inline constexpr Ns kUnknownNamespace{0xFFFF};

struct NamespaceRow {
  Ns transitional;
  std::string_view prefix;
  std::string_view uri;
};

inline constexpr NamespaceRow kNamespaceTable[] = {
#define QV_ROW(name, transitional, prefix, uri) {Ns::transitional, prefix, uri},
    QV_NAMESPACES(QV_ROW)
#undef QV_ROW
};

inline constexpr size_t kNamespaceCount = sizeof(kNamespaceTable) / sizeof(NamespaceRow);

constexpr bool IsKnown(Ns ns) { return static_cast<size_t>(ns) < kNamespaceCount; }
constexpr bool IsStrict(Ns ns) { return ns <= Ns::strictW; }

/// The transitional twin of a strict namespace; any other as it is.
constexpr Ns Transitional(Ns ns) {
  return IsStrict(ns) ? kNamespaceTable[static_cast<size_t>(ns)].transitional : ns;
}
constexpr std::string_view UriOf(Ns ns) {
  return IsKnown(ns) ? kNamespaceTable[static_cast<size_t>(ns)].uri : "";
}
constexpr std::string_view PrefixOf(Ns ns) {
  return IsKnown(ns) ? kNamespaceTable[static_cast<size_t>(ns)].prefix : "";
}

/// kNoNamespace for an empty URI, kUnknownNamespace for one that is not in the table.
Ns FindNamespace(std::string_view uri);
Ns FindNamespace(std::u16string_view uri);

}  // namespace nq

/*
 * Translates between content type strings and ContentType values by way of one constant table.
 * Both directions search that table from the top: FindContentType compares the names and takes any
 * spelling, while NameOf compares the types and stops at the first row that fits. Reading a name
 * and writing it back therefore replaces an alias by the main spelling. Nothing is built at run
 * time and no state is kept between calls.
 */
#include "package/content_type.h"

#include <algorithm>

#include "core/text.h"

namespace nq {
namespace {

// One spelling of one type. Several rows may share a type, but a name should stand in one row
// only, because the search by name would never reach a second. The order of different types is
// free here, unlike that of the enumerators, where IsImageType tests a range: a new image type has
// to be declared between kDng and kWmf, wherever its row stands.
struct ContentTypeRow {
  ContentType type;
  // Views a string literal, so it stays valid for the whole run of the program.
  std::u16string_view name;
};

using enum ContentType;

// Each type's first row is the spelling that is written.
constexpr ContentTypeRow kContentTypeTable[] = {
    {kApplicationHtml, u"application/html"},
    {kRtf, u"application/rtf"},
    {kApplicationText, u"application/txt"},
    {kActiveX, u"application/vnd.ms-office.activeX"},
    {kActiveXXml, u"application/vnd.ms-office.activeX+xml"},
    {kMacroDocument, u"application/vnd.ms-word.document.macroEnabled.main+xml"},
    {kMacroTemplate, u"application/vnd.ms-word.template.macroEnabledTemplate.main+xml"},
    {kVbaData, u"application/vnd.ms-word.vbaData+xml"},
    {kCustomProperties, u"application/vnd.openxmlformats-officedocument.custom-properties+xml"},
    {kCustomXmlProperties, u"application/vnd.openxmlformats-officedocument.customXmlProperties+xml"},
    {kChart, u"application/vnd.openxmlformats-officedocument.drawingml.chart+xml"},
    {kDiagramColors, u"application/vnd.openxmlformats-officedocument.drawingml.diagramColors+xml"},
    {kDiagramData, u"application/vnd.openxmlformats-officedocument.drawingml.diagramData+xml"},
    {kDiagramLayout, u"application/vnd.openxmlformats-officedocument.drawingml.diagramLayout+xml"},
    {kDiagramStyle, u"application/vnd.openxmlformats-officedocument.drawingml.diagramStyle+xml"},
    {kExtendedProperties, u"application/vnd.openxmlformats-officedocument.extended-properties+xml"},
    {kOleObject, u"application/vnd.openxmlformats-officedocument.oleObject"},
    {kPackage, u"application/vnd.openxmlformats-officedocument.package"},
    {kTheme, u"application/vnd.openxmlformats-officedocument.theme+xml"},
    {kComments, u"application/vnd.openxmlformats-officedocument.wordprocessingml.comments+xml"},
    {kGlossary, u"application/vnd.openxmlformats-officedocument.wordprocessingml.document.glossary+xml"},
    {kDocument, u"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"},
    {kEndnotes, u"application/vnd.openxmlformats-officedocument.wordprocessingml.endnotes+xml"},
    {kFontTable, u"application/vnd.openxmlformats-officedocument.wordprocessingml.fontTable+xml"},
    {kFooter, u"application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml"},
    {kFootnotes, u"application/vnd.openxmlformats-officedocument.wordprocessingml.footnotes+xml"},
    {kHeader, u"application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml"},
    {kMailMergeRecipients,
     u"application/vnd.openxmlformats-officedocument.wordprocessingml.mailMergeRecipientData+xml"},
    {kMain, u"application/vnd.openxmlformats-officedocument.wordprocessingml.main+xml"},
    {kNumbering, u"application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml"},
    {kSettings, u"application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"},
    {kStyles, u"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"},
    {kTemplate, u"application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml"},
    {kWebSettings, u"application/vnd.openxmlformats-officedocument.wordprocessingml.webSettings+xml"},
    {kCoreProperties, u"application/vnd.openxmlformats-package.core-properties+xml"},
    {kSignatureCertificate, u"application/vnd.openxmlformats-package.digital-signature-certificate"},
    {kSignatureOrigin, u"application/vnd.openxmlformats-package.digital-signature-origin"},
    {kXmlSignature, u"application/vnd.openxmlformats-package.digital-signature-xmlsignature+xml"},
    {kRelationships, u"application/vnd.openxmlformats-package.relationships+xml"},
    {kApplicationXml, u"application/xml"},
    {kDng, u"image/dng"},
    {kGif, u"image/gif"},
    {kHeic, u"image/heic"},
    {kHeic, u"image/avcs"},
    {kHeic, u"image/avif"},
    {kHeic, u"image/avif-sequence"},
    {kHeic, u"image/heic-sequence"},
    {kHeic, u"image/heif"},
    {kHeic, u"image/heif-sequence"},
    {kJpeg, u"image/jpeg"},
    {kJpeg, u"image/jpe"},
    {kJpeg, u"image/jpg"},
    {kJpeg, u"image/pjpeg"},
    {kPcx, u"image/pcx"},
    {kPict, u"image/pict"},
    {kPict, u"image/pct"},
    {kPng, u"image/png"},
    {kPng, u"image/.png"},
    {kPng, u"image/x-png"},
    {kTga, u"image/tga"},
    {kTiff, u"image/tiff"},
    {kTiff, u"image/tif"},
    {kUnknownImage, u"image/unknown"},
    {kDds, u"image/vnd.ms-dds"},
    {kDds, u"image/vnd-ms.dds"},
    {kPhoto, u"image/vnd.ms-photo"},
    {kWebp, u"image/webp"},
    {kBmp, u"image/x-bmp"},
    {kBmp, u"image/bmp"},
    {kBmp, u"image/x-ms-bmp"},
    {kEmf, u"image/x-emf"},
    {kEmf, u"image/emf"},
    {kIcon, u"image/x-icon"},
    {kIcon, u"image/ico"},
    {kIcon, u"image/vnd.microsoft.icon"},
    {kWmf, u"image/x-wmf"},
    {kWmf, u"image/wmf"},
    {kTextHtml, u"text/html"},
    {kTextPlain, u"text/plain"},
    {kTextXml, u"text/xml"},
    {kWorkbook, u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
    {kMacroWorkbook, u"application/vnd.ms-excel.sheet.macroEnabled.12"},
    {kBinaryWorkbook, u"application/vnd.ms-excel.sheet.binary.macroEnabled.12"},
    {kWordDocument, u"application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
    {kMacroWordDocument, u"application/vnd.ms-word.document.macroEnabled.12"},
    {kPresentation, u"application/vnd.openxmlformats-officedocument.presentationml.presentation"},
    {kMacroPresentation, u"application/vnd.ms-powerpoint.presentation.macroEnabled.12"},
    {kSlide, u"application/vnd.openxmlformats-officedocument.presentationml.slide"},
};

}  // namespace

// Goes through the rows one by one and stops at the first match. Main spellings and aliases are
// treated alike: "image/bmp" and "image/x-ms-bmp" both give kBmp, although neither is the spelling
// that NameOf returns.
std::optional<ContentType> FindContentType(std::u16string_view text) {
  // Media types are equal without regard to case.
  const auto row = std::ranges::find_if(kContentTypeTable, [text](const ContentTypeRow& candidate) {
    // The name is compared as a whole, which matters because some names begin with another one:
    // kWordDocument's ends in "wordprocessingml.document", and kDocument's goes on from there with
    // ".main+xml". A prefix test would mix up the embedded file and the main part.
    return EqualNoCase(candidate.name, text);
  });
  // A type without a row is no error here. The caller gets an empty result and decides what an
  // unknown type means.
  if (row == std::end(kContentTypeTable)) return std::nullopt;
  return row->type;
}

// The inverse of FindContentType for main spellings: looking up the returned name gives the same
// type again. For kBmp the result is "image/x-bmp", since that row stands above "image/bmp";
// swapping the two would change what is written but not what is recognised. The view may be kept,
// as it refers to the constant table.
std::u16string_view NameOf(ContentType type) {
  // The result of the search is used without a test for the end of the table, so every enumerator
  // needs at least one row. An enumerator added without one would still compile.
  return std::ranges::find(kContentTypeTable, type, &ContentTypeRow::type)->name;
}

}  // namespace nq

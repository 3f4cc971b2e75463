// The content types that the filter knows. A type with several spellings is one enumerator.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace nq {

enum class ContentType : uint8_t {
  kApplicationHtml,
  kRtf,
  kApplicationText,
  kActiveX,
  kActiveXXml,
  kMacroDocument,
  kMacroTemplate,
  kVbaData,
  kCustomProperties,
  kCustomXmlProperties,
  kChart,
  kDiagramColors,
  kDiagramData,
  kDiagramLayout,
  kDiagramStyle,
  kExtendedProperties,
  kOleObject,
  kPackage,
  kTheme,
  kComments,
  kGlossary,
  kDocument,  // the main part of an ordinary document
  kEndnotes,
  kFontTable,
  kFooter,
  kFootnotes,
  kHeader,
  kMailMergeRecipients,
  kMain,
  kNumbering,
  kSettings,
  kStyles,
  kTemplate,
  kWebSettings,
  kCoreProperties,
  kSignatureCertificate,
  kSignatureOrigin,
  kXmlSignature,
  kRelationships,
  kApplicationXml,
  kDng,
  kGif,
  kHeic,
  kJpeg,
  kPcx,
  kPict,
  kPng,
  kTga,
  kTiff,
  kUnknownImage,
  kDds,
  kPhoto,  // JPEG XR
  kWebp,
  kBmp,
  kEmf,
  kIcon,
  kWmf,
  kTextHtml,
  kTextPlain,
  kTextXml,
  // Files of the 2007 formats that are embedded whole
  kWorkbook,
  kMacroWorkbook,
  kBinaryWorkbook,
  kWordDocument,
  kMacroWordDocument,
  kPresentation,
  kMacroPresentation,
  kSlide,
};

/// The type that `text` spells in any case, aliases included: "image/jpg" and "image/JPEG" are kJpeg.
std::optional<ContentType> FindContentType(std::u16string_view text);

/// The spelling that is written.
std::u16string_view NameOf(ContentType type);

constexpr bool IsImageType(ContentType type) {
  return type >= ContentType::kDng && type <= ContentType::kWmf;
}

}  // namespace nq

/*
 * Translates between relationship type URIs and the types the program tells apart.
 * FindRelationshipType splits a URI into a known prefix and a name and looks the name up, first
 * among the types with a value of their own and then among those that are merely recognized as
 * kOther. It also tells whether the URI was of the strict family. RelationshipTypeUri goes the
 * other way and writes transitional URIs, so strictness does not survive a round trip.
 */
#include "package/relationship_type.h"

#include <algorithm>
#include <span>

#include "core/error.h"

namespace nq {
namespace {

constexpr std::u16string_view kTransitionalTypes =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
constexpr std::u16string_view kStrictTypes = u"http://purl.oclc.org/ooxml/officeDocument/relationships/";
// Lies under "package/2006", so neither of the two prefixes above fits it and it is compared
// whole.
constexpr std::u16string_view kCorePropertiesType =
    u"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties";

// A row gives a strict name only where it differs from the transitional one; otherwise the default
// initializer repeats the first name.
struct NamedRelationshipType {
  RelationshipType type;
  std::u16string_view transitional;
  std::u16string_view strict = transitional;
};

constexpr NamedRelationshipType kNamedRelationshipTypes[] = {
    {RelationshipType::kOfficeDocument, u"officeDocument"},
    {RelationshipType::kStyles, u"styles"},
    {RelationshipType::kTheme, u"theme"},
    {RelationshipType::kSettings, u"settings"},
    {RelationshipType::kFontTable, u"fontTable"},
    {RelationshipType::kNumbering, u"numbering"},
    {RelationshipType::kHeader, u"header"},
    {RelationshipType::kFooter, u"footer"},
    {RelationshipType::kHyperlink, u"hyperlink"},
    {RelationshipType::kImage, u"image"},
    {RelationshipType::kOleObject, u"oleObject"},
    {RelationshipType::kPackage, u"package"},
    {RelationshipType::kCustomXml, u"customXml"},
    {RelationshipType::kExtendedProperties, u"extended-properties", u"extendedProperties"},
    {RelationshipType::kCustomProperties, u"custom-properties", u"customProperties"},
};

// clang-format off
constexpr std::u16string_view kOtherSharedTypes[] = {
    u"aFChunk", u"attachedTemplate", u"audio", u"chart", u"chartsheet", u"commentAuthors", u"comments",
    u"connections", u"control", u"customProperty", u"customXmlProps", u"diagramColors", u"diagramData",
    u"diagramLayout", u"diagramQuickStyle", u"dialogsheet", u"drawing", u"endnotes", u"externalLink",
    u"externalLinkPath", u"font", u"footnotes", u"frame", u"glossaryDocument", u"handoutMaster",
    u"mailMergeHeaderSource", u"mailMergeSource", u"notesMaster", u"notesSlide", u"pivotCacheDefinition",
    u"pivotCacheRecords", u"pivotTable", u"printerSettings", u"queryTable", u"revisionHeaders",
    u"revisionLog", u"sharedStrings", u"sheetMetadata", u"subDocument", u"table", u"tableSingleCells",
    u"themeOverride", u"transform", u"usernames", u"video", u"volatileDependencies", u"webSettings",
    u"worksheet", u"xmlMaps"};
// Names that exist under only one of the two prefixes are kept apart from the shared ones, so that
// the same name under the other prefix stays unknown.
constexpr std::u16string_view kOtherStrictTypes[] = {
    u"metadata/thumbnail"};
constexpr std::u16string_view kOtherTransitionalTypes[] = {
    u"calcChain", u"metadata/core-properties", u"recipientData", u"vmlDrawing"};
// "stylesWithtEffects" and the lower-case "officedocument" are misspellings that real files carry.
constexpr std::u16string_view kOtherOfficeTypes[] = {
    u"2006/relationships/activeXControlBinary", u"2006/relationships/attachedToolbars",
    u"2006/relationships/keyMapCustomizations", u"2006/relationships/stylesWithtEffects",
    u"2006/relationships/ui/extensibility", u"2006/relationships/ui/userCustomization",
    u"2006/relationships/vbaProject", u"2007/relationships/hdphoto",
    u"2007/relationships/stylesWithEffects", u"2007/relationships/ui/extensibility",
    u"2011/relationships/commentsExtended", u"2011/relationships/people"};
// These follow a shorter prefix and so carry more of the path. The match is case-sensitive, which
// is why the "officedocument" spelling needs an entry here.
constexpr std::u16string_view kOtherPackageTypes[] = {
    u"officedocument/2006/relationships/metadata/core-properties",
    u"package/2006/relationships/digital-signature/certificate",
    u"package/2006/relationships/digital-signature/origin",
    u"package/2006/relationships/digital-signature/signature",
    u"package/2006/relationships/metadata/thumbnail"};
// clang-format on

struct RelationshipTypeFamily {
  // Prefix and name joined are the whole URI, so the prefix has to end with its slash and the
  // names must not begin with one.
  std::u16string_view prefix;
  std::span<const std::u16string_view> names;
};

// The shared names appear under both prefixes but are stored once, since a row only refers to its
// list.
constexpr RelationshipTypeFamily kOtherRelationshipTypes[] = {
    {kTransitionalTypes, kOtherSharedTypes},
    {kTransitionalTypes, kOtherTransitionalTypes},
    {kStrictTypes, kOtherSharedTypes},
    {kStrictTypes, kOtherStrictTypes},
    {u"http://schemas.microsoft.com/office/", kOtherOfficeTypes},
    {u"http://schemas.openxmlformats.org/", kOtherPackageTypes},
};

/// What follows `prefix` in `uri`; empty when it does not begin so.
std::u16string_view NameAfter(std::u16string_view prefix, std::u16string_view uri) {
  // Empty also means that nothing follows the prefix. No table may therefore hold an empty name,
  // or it would match URIs of every other family.
  return uri.starts_with(prefix) ? uri.substr(prefix.size()) : std::u16string_view();
}

}  // namespace

std::optional<FoundRelationshipType> FindRelationshipType(std::u16string_view uri) {
  // No table below lists this URI, so without this line it would count as unknown and its
  // relationship would be dropped on reading.
  if (uri == kCorePropertiesType) return FoundRelationshipType{RelationshipType::kCoreProperties, false};

  const std::u16string_view transitional = NameAfter(kTransitionalTypes, uri);
  const std::u16string_view strict = NameAfter(kStrictTypes, uri);
  for (const NamedRelationshipType& row : kNamedRelationshipTypes) {
    // A URI can begin with only one of the two prefixes, so at least one of these names is empty
    // and cannot match. The strict "extendedProperties" matches by the second comparison and is
    // reported as strict; the same name after the transitional prefix matches no row, because
    // there it is spelled "extended-properties".
    if (row.transitional == transitional || row.strict == strict)
      return FoundRelationshipType{row.type, !strict.empty()};
  }
  for (const RelationshipTypeFamily& family : kOtherRelationshipTypes) {
    if (std::ranges::find(family.names, NameAfter(family.prefix, uri)) != family.names.end()) {
      return FoundRelationshipType{RelationshipType::kOther, !strict.empty()};
    }
  }
  // Differs from kOther: PackageReader keeps a relationship of type kOther but leaves one out
  // whose type is not found.
  return std::nullopt;
}

std::u16string RelationshipTypeUri(RelationshipType type) {
  if (type == RelationshipType::kCoreProperties) return std::u16string(kCorePropertiesType);
  const auto row = std::ranges::find(kNamedRelationshipTypes, type, &NamedRelationshipType::type);
  // kOther has no row, as it stands for many URIs and none could be chosen. A relation left at
  // that default type therefore fails when its relationship part is written.
  if (row == std::end(kNamedRelationshipTypes)) ThrowError(ErrorCode::kFailure);
  // kCustomProperties gives the name "custom-properties" after the transitional prefix, never the
  // strict spelling.
  return std::u16string(kTransitionalTypes).append(row->transitional);
}

}  // namespace nq

/*
 * Resolves the names of a package's main document and of its usual side parts once, during
 * construction, and parses a part only when asked for it. The main document comes first, because
 * five of the side parts are looked up through its relationships; the other three hang on the
 * package itself. The names are kept in one array indexed by WellKnownPart, where an empty name
 * means that the part was not found.
 */
#include "import/parts/source_package.h"

#include <algorithm>

#include "core/error.h"

namespace nq {
namespace {

/// In the order in which they are tried when no relationship leads to the main document.
constexpr std::array kMainDocumentTypes{ContentType::kDocument, ContentType::kTemplate,
                                        ContentType::kMacroDocument, ContentType::kMacroTemplate};

enum class PartOwner { kPackage, kMainDocument };

struct OptionalPart {
  WellKnownPart part;
  PartOwner owner;
  RelationshipType relationship;
  ContentType contentType;
};

constexpr OptionalPart kOptionalParts[] = {
    {WellKnownPart::kStyles, PartOwner::kMainDocument, RelationshipType::kStyles, ContentType::kStyles},
    {WellKnownPart::kTheme, PartOwner::kMainDocument, RelationshipType::kTheme, ContentType::kTheme},
    {WellKnownPart::kSettings, PartOwner::kMainDocument, RelationshipType::kSettings, ContentType::kSettings},
    {WellKnownPart::kFontTable, PartOwner::kMainDocument, RelationshipType::kFontTable,
     ContentType::kFontTable},
    {WellKnownPart::kNumbering, PartOwner::kMainDocument, RelationshipType::kNumbering,
     ContentType::kNumbering},
    {WellKnownPart::kCoreProperties, PartOwner::kPackage, RelationshipType::kCoreProperties,
     ContentType::kCoreProperties},
    {WellKnownPart::kExtendedProperties, PartOwner::kPackage, RelationshipType::kExtendedProperties,
     ContentType::kExtendedProperties},
    {WellKnownPart::kCustomProperties, PartOwner::kPackage, RelationshipType::kCustomProperties,
     ContentType::kCustomProperties},
};

// An empty type equals no entry of the list, so it is not a main document's.
bool IsMainDocumentType(std::optional<ContentType> type) {
  return std::find(kMainDocumentTypes.begin(), kMainDocumentTypes.end(), type) != kMainDocumentTypes.end();
}

}  // namespace

SourcePackage::SourcePackage(ByteView bytes) : reader_(bytes) { ResolveWellKnownParts(); }

std::optional<ParsedPart> SourcePackage::ParsePart(std::u16string_view name) const {
  // An empty name stands for a well-known part that was not found and is never looked up.
  const Part* part = name.empty() ? nullptr : reader_.OpenPartByName(name);
  if (!part) return std::nullopt;
  // Parsed as it is inflated. A damaged part is unreadable, also where its XML gives out before the damage
  // shows.
  try {
    return ParsedPart::FromPieces([part](const ByteSink& sink) {
      if (!part->TryGetPieces(sink)) ThrowError(ErrorCode::kUnreadable);
    });
  } catch (...) {
    // Inflates the part once more and discards the output, to tell the two causes apart: damage is
    // reported as unreadable, and for an intact part the parser's own error goes on.
    if (!part->TryGetPieces([](ByteView) {})) ThrowError(ErrorCode::kUnreadable);
    throw;
  }
}

void SourcePackage::ResolveWellKnownParts() {
  std::u16string& mainDocument = names_[static_cast<size_t>(WellKnownPart::kMainDocument)];
  mainDocument = FindMainDocument();
  mainRelationships_ = reader_.ReadPartRelationships(mainDocument);

  for (const OptionalPart& wanted : kOptionalParts) {
    const Relationships& relationships =
        wanted.owner == PartOwner::kPackage ? reader_.PackageRelationships() : mainRelationships_;
    std::u16string& name = names_[static_cast<size_t>(wanted.part)];
    // A relationship wins over the content type. Once one is found its target is kept, and the
    // content types are not searched even if that target does not exist.
    if (const RelationshipRecord* found = relationships.FindPartRelationship(wanted.relationship)) {
      name = relationships.ResolvePartTarget(found->target);
    } else {
      name = reader_.GetContentTypes().FirstPartOfType(wanted.contentType);
    }
  }
}

std::u16string SourcePackage::FindMainDocument() const {
  const Relationships& relationships = reader_.PackageRelationships();
  const ContentTypes& types = reader_.GetContentTypes();
  if (const RelationshipRecord* found =
          relationships.FindPartRelationship(RelationshipType::kOfficeDocument)) {
    // Workbooks and presentations have this relationship too; only the content type tells them apart.
    std::u16string name = relationships.ResolvePartTarget(found->target);
    // A null pointer means that the part has no override of its own, and the relationship is then
    // believed. An override with another type, or with an empty one, sends the search on to the
    // content types.
    const std::optional<ContentType>* declared = types.FindOverride(name);
    if (!declared || IsMainDocumentType(*declared)) return name;
  }
  for (const ContentType type : kMainDocumentTypes) {
    const std::u16string_view name = types.FirstPartOfType(type);
    if (!name.empty()) return std::u16string(name);
  }
  ThrowError(ErrorCode::kInvalidInput);
}

}  // namespace nq

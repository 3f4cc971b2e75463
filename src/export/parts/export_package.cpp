/*
 * Creates the package with its main part and adds further parts to it by content type. A table
 * gives each type its relationship, namespace and root element, so callers supply just a name and
 * a type. The namespace also decides whether the new part hangs on the main part or on the
 * package.
 */
#include "export/parts/export_package.h"

#include "core/error.h"

namespace nq::exp {
namespace {

struct PartKind {
  ContentType content;
  RelationshipType relationship;
  Ns ns;
  El root;
};

constexpr PartKind kPartKinds[] = {
    {ContentType::kHeader, RelationshipType::kHeader, Ns::w, El::hdr},
    {ContentType::kFooter, RelationshipType::kFooter, Ns::w, El::ftr},
    {ContentType::kStyles, RelationshipType::kStyles, Ns::w, El::styles},
    {ContentType::kNumbering, RelationshipType::kNumbering, Ns::w, El::numbering},
    {ContentType::kFontTable, RelationshipType::kFontTable, Ns::w, El::fonts},
    {ContentType::kSettings, RelationshipType::kSettings, Ns::w, El::settings},
    {ContentType::kCoreProperties, RelationshipType::kCoreProperties, Ns::cp, El::coreProperties},
    {ContentType::kExtendedProperties, RelationshipType::kExtendedProperties, Ns::extendedProperties,
     El::Properties},
    {ContentType::kCustomProperties, RelationshipType::kCustomProperties, Ns::customProperties,
     El::Properties},
};

const PartKind& PartKindOf(ContentType type) {
  for (const PartKind& kind : kPartKinds) {
    if (kind.content == type) return kind;
  }
  // A type without a row, such as kDocument, ends here, before AddPackagePart has changed the
  // package.
  ThrowError(ErrorCode::kFailure);
}

}  // namespace

// The member package is declared before mainPart and is thus constructed when the initializer uses
// it; keep the two in that order.
ExportPackage::ExportPackage()
    : mainPart(package.AddPart(u"/word/document.xml", ContentType::kDocument, Ns::w, El::document)) {
  package.AddRelation(mainPart.Uri(), RelationshipType::kOfficeDocument);
}

AddedPart AddPackagePart(ExportPackage& target, std::u16string_view name, ContentType type) {
  const PartKind& kind = PartKindOf(type);
  CDoxPackagePart& part = target.package.AddPart(name, type, kind.ns, kind.root);
  // The caller gets the number of a relationship of the main part, for elements that refer to the
  // part by it. Property parts belong to the package and report 0.
  if (kind.ns == Ns::w) return {part, target.mainPart.AddRelation(part.Uri(), kind.relationship)};
  target.package.AddRelation(part.Uri(), kind.relationship);
  return {part, 0};
}

}  // namespace nq::exp

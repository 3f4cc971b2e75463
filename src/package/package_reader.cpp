/*
 * Opens the archive, unwrapping it from a compound file first if need be, and answers questions
 * about its parts. The constructor indexes the entry names, reads the content types and then the
 * package relationships; each later step relies on the earlier ones. Lookups of parts, those of
 * the constructor included, go through OpenPartByName. A missing content types part ends the
 * import with an error, while single entries that make no sense are passed over.
 */
#include "package/package_reader.h"

#include <utility>

#include "core/error.h"
#include "core/text.h"
#include "package/compound_file.h"
#include "package/embedded_package.h"
#include "package/uri.h"
#include "xml/tree.h"

namespace nq {
namespace {

Bytes OpenPackageFromStorage(ByteView bytes) {
  const std::optional<CompoundFile> file = CompoundFile::Open(bytes);
  // Only a Word document is accepted: an embedded workbook has another root class and is invalid
  // input. A stream that is there but cannot be read counts as unreadable instead.
  if (!file || file->RootClassId() != kWordDocumentClass) ThrowError(ErrorCode::kInvalidInput);
  const std::optional<size_t> stream = file->FindStream(kPackageStream);
  if (!stream) ThrowError(ErrorCode::kInvalidInput);
  std::optional<Bytes> package = file->ReadStream(*stream);
  if (!package) ThrowError(ErrorCode::kUnreadable);
  return *std::move(package);
}

bool IsNamed(xml::Node element, Ns ns, El name) {
  return element.Namespace() == ns && element.Name() == name;
}

void ReadContentTypeEntry(xml::Node entry, ContentTypes& types) {
  const std::optional<std::u16string_view> typeName = entry.Get(At::ContentType);
  const std::optional<ContentType> type = typeName ? FindContentType(*typeName) : std::nullopt;
  // An entry with a type that is not known is dropped, but one without the attribute goes on and
  // is recorded with no type.
  if (typeName && !type) return;

  const std::u16string_view extension = entry.Get(At::Extension).value_or(u"");
  const std::u16string_view partName = entry.Get(At::PartName).value_or(u"");
  if (IsNamed(entry, Ns::contentTypes, El::Default) && !extension.empty()) types.AddDefault(extension, type);
  if (IsNamed(entry, Ns::contentTypes, El::Override) && !partName.empty()) types.AddOverride(partName, type);
}

/// Word writes "NULL" where a picture's file has gone missing.
std::u16string NormalizeRelationshipTarget(std::u16string_view target) {
  // The empty target stands for the missing file, and the relationship itself is kept. Otherwise
  // "media\a.png" becomes "media/a.png".
  return target == u"NULL" || target == u"null" ? std::u16string() : ReplaceChar(target, u'\\', u'/');
}

TargetMode ParseTargetMode(std::u16string_view mode) {
  // The comparison is exact, so "external" is kUnknown. A missing attribute never gets here as
  // empty text, since the caller puts "Internal" in its place.
  if (mode == u"Internal") return TargetMode::kInternal;
  return mode == u"External" ? TargetMode::kExternal : TargetMode::kUnknown;
}

void ReadRelationshipEntry(xml::Node entry, Relationships& relationships) {
  const std::u16string_view id = entry.Get(At::Id).value_or(u"");
  const std::optional<FoundRelationshipType> found = FindRelationshipType(entry.Get(At::Type).value_or(u""));
  // An id and a known type are required; a missing target is let through as an empty one.
  if (!IsNamed(entry, Ns::relationships, El::Relationship) || id.empty() || !found) return;
  relationships.AppendRelationship({
      .id = std::u16string(id),
      .target = NormalizeRelationshipTarget(entry.Get(At::Target).value_or(u"")),
      .type = found->type,
      .strict = found->strict,
      .mode = ParseTargetMode(entry.Get(At::TargetMode).value_or(u"Internal")),
  });
}

Relationships ReadRelationships(const Part* part, std::u16string_view sourceFolder) {
  Relationships relationships{std::u16string(sourceFolder)};
  // Without a part, or with another root element, the result has no entries but still knows its
  // source folder.
  if (!part) return relationships;
  const CDoxDomTree tree = CDoxDomTree::Parse(part->GetData());
  if (!IsNamed(tree.Root(), Ns::relationships, El::Relationships)) return relationships;
  for (const xml::Node entry : tree.Root().Children()) ReadRelationshipEntry(entry, relationships);
  return relationships;
}

}  // namespace

// OpenPackageBytes assigns `unwrapped_` while `zip_` is being initialized, so `unwrapped_` must
// stay declared before `zip_`. The index comes next because the other two steps look parts up by
// name, and the content types precede the relationships because they may name the extension of the
// relationship parts.
PackageReader::PackageReader(ByteView bytes) : zip_(OpenPackageBytes(bytes)) {
  IndexPartNames();
  ReadContentTypes();
  ReadPackageRelationships();
}

const Part* PackageReader::OpenPartByName(std::u16string_view name) const {
  // The cheap exact lookups come first: "/word/document.xml" is tried as it stands, then as
  // "word\document.xml", and only then in folded form.
  if (const Part* part = zip_.GetPart(name)) return part;
  if (name.starts_with(u'/')) name.remove_prefix(1);
  if (const Part* part = zip_.GetPart(ReplaceChar(name, u'/', u'\\'))) return part;
  // Part names are equal without regard to case, and a relationship may escape what the entry spells in
  // UTF-8.
  const auto entry = entryByFoldedName_.find(FoldPartName(name));
  // The index keeps the entry's own spelling, which is the key of the archive's entries, so at()
  // finds it.
  return entry == entryByFoldedName_.end() ? nullptr : &zip_.Entries().at(entry->second);
}

Relationships PackageReader::ReadPartRelationships(std::u16string_view partName) const {
  // "/word/document.xml" splits into "/word/" and "document.xml", and its relationships are sought
  // in "/word/_rels/document.xml.rels". Without a slash, rfind gives npos, which wraps to 0 when 1
  // is added, and the folder is empty.
  const std::u16string_view folder = partName.substr(0, partName.rfind(u'/') + 1);
  const std::u16string_view fileName = partName.substr(folder.size());
  return ReadRelationships(OpenPartByName(Concat(folder, u"_rels/", fileName, relationshipSuffix_)), folder);
}

ZipPackage PackageReader::OpenPackageBytes(ByteView bytes) {
  if (IsOleCompoundFile(bytes)) {
    // Kept in a member because the archive goes on referring to these bytes after this method
    // returns.
    unwrapped_ = OpenPackageFromStorage(bytes);
    bytes = unwrapped_;
  }
  std::optional<ZipPackage> zip = ZipPackage::Open(bytes);
  if (!zip) ThrowError(ErrorCode::kInvalidInput);
  return *std::move(zip);
}

/// Of entries whose names fold alike, the one whose name sorts first is found, whatever the order of the
/// directory.
void PackageReader::IndexPartNames() {
  for (const auto& [name, part] : zip_.Entries()) {
    const auto [entry, isNew] = entryByFoldedName_.try_emplace(FoldPartName(FromUtf8(name)), name);
    // If "a.xml" is met before "A.xml", the second replaces the first, because "A" sorts before
    // "a"; in the other order nothing changes.
    if (!isNew && name < entry->second) entry->second = name;
  }
}

void PackageReader::ReadContentTypes() {
  const Part* part = OpenPartByName(u"[Content_Types].xml");
  if (!part) ThrowError(ErrorCode::kInvalidInput);
  const CDoxDomTree tree = CDoxDomTree::Parse(part->GetData());
  // Another root element is no error and leaves the content types empty; only a missing part is
  // one.
  if (!IsNamed(tree.Root(), Ns::contentTypes, El::Types)) return;
  for (const xml::Node entry : tree.Root().Children()) ReadContentTypeEntry(entry, contentTypes_);
}

void PackageReader::ReadPackageRelationships() {
  const Part* part = OpenPartByName(Concat(u"_rels/", relationshipSuffix_));
  // Some writers give all relationship parts another extension, and declare that.
  const std::u16string_view extension = contentTypes_.FirstExtensionOfType(ContentType::kRelationships);
  // If "xrel" is declared and "_rels/.xrel" exists, the suffix becomes ".xrel" for the
  // relationships of all parts read later. If that part is missing too, the suffix stays as it
  // was.
  if (!part && !extension.empty()) {
    part = OpenPartByName(Concat(u"_rels/.", extension));
    if (part) relationshipSuffix_ = Concat(u".", extension);
  }
  packageRelationships_ = ReadRelationships(part, u"/");
}

}  // namespace nq

// Opens a package: its parts by name, their content types and their relationships.
#pragma once

#include <string>
#include <string_view>

#include "core/bytes.h"
#include "core/text.h"
#include "package/content_types.h"
#include "package/relationships.h"
#include "package/zip_package.h"

namespace nq {

class PackageReader {
 public:
  /// `bytes` hold a ZIP archive, or a compound file with one in its "Package" stream, and must outlive the
  /// reader. Anything else, and an archive without content types, is invalid input.
  explicit PackageReader(ByteView bytes);

  PackageReader(const PackageReader&) = delete;
  PackageReader& operator=(const PackageReader&) = delete;

  /// Also finds entries whose writer used backslashes, another case or escapes for some of the characters.
  /// Null when there is no such part.
  const Part* OpenPartByName(std::u16string_view name) const;

  const ContentTypes& GetContentTypes() const { return contentTypes_; }
  const Relationships& PackageRelationships() const { return packageRelationships_; }

  /// Empty for a part without a relationship part.
  Relationships ReadPartRelationships(std::u16string_view partName) const;

 private:
  ZipPackage OpenPackageBytes(ByteView bytes);
  void IndexPartNames();
  void ReadContentTypes();
  void ReadPackageRelationships();

  Bytes unwrapped_;  // the archive, when it came inside a compound file
  ZipPackage zip_;
  TextMap<std::string_view> entryByFoldedName_;
  ContentTypes contentTypes_;
  std::u16string relationshipSuffix_ = u".rels";
  Relationships packageRelationships_;
};

}  // namespace nq

// The package that an export builds: parts, their relationships and their content types.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/bytes.h"
#include "core/string_pool.h"
#include "package/content_type.h"
#include "package/package_uri.h"
#include "package/relationship_type.h"
#include "package/zip_writer.h"
#include "xml/tree.h"

namespace nq {

/// A number that no other relationship of this process has; never 0.
uint32_t NextRelationshipNumber();

/// "rId00042".
std::u16string FormatRelationshipId(uint32_t number);

struct CDoxPackageRelation {
  uint32_t number = 0;
  RelationshipType type = RelationshipType::kOther;
  PackageUri target;
};

/// A part that is written as an XML tree.
class CDoxPackagePart {
 public:
  CDoxPackagePart(ZipWriter& zip, PackageUri uri, Ns ns, El rootName);
  CDoxPackagePart(CDoxPackagePart&&) noexcept;
  ~CDoxPackagePart();

  const PackageUri& Uri() const { return uri_; }

  /// Fails once the part is finished.
  xml::Node Root() const;

  /// Compresses the children of `parent` that come before `unfinished` and frees them, so that a large part
  /// need not lie whole in memory. Nothing may reach them again, and what comes before `parent` in the part
  /// must be finished too.
  void WriteFinished(xml::Node parent, xml::Node unfinished);
  /// Compresses the tree into the archive and frees it. Relationships may still be added afterwards.
  void Finish();

  /// Returns `number`, which a writer that needs the id beforehand has drawn itself. A number that the part
  /// already has is not added again.
  uint32_t AddRelation(const PackageUri& target, RelationshipType type,
                       uint32_t number = NextRelationshipNumber());

  const std::vector<CDoxPackageRelation>& Relations() const { return relations_; }

 private:
  ZipWriter& zip_;
  PackageUri uri_;
  std::optional<CDoxDomTree> tree_;
  struct Stream;
  std::unique_ptr<Stream> stream_;  // once WriteFinished has begun the part
  std::vector<CDoxPackageRelation> relations_;
  std::unordered_set<uint32_t> relationNumbers_;
};

/// Whatever would make the package invalid, such as two parts of one name, is a general failure.
class CDoxPackage {
 public:
  CDoxPackage() = default;
  CDoxPackage(const CDoxPackage&) = delete;
  CDoxPackage& operator=(const CDoxPackage&) = delete;

  /// A part with this root element. It lives until the package is saved.
  CDoxPackagePart& AddPart(std::u16string_view name, ContentType type, Ns ns, El rootName);

  /// A part of ready bytes. They are compressed at once and need not outlive the call.
  PackageUri AddDataPart(std::u16string_view name, ContentType type, ByteView data);

  /// A relationship of the package itself.
  void AddRelation(const PackageUri& target, RelationshipType type);

  /// Declares the extension of an image format that has no content type of its own. False when it is no short
  /// run of lower-case letters and digits, or is taken already by one of the fixed types.
  bool AddImageExtension(std::u16string_view extension);

  /// Finishes the remaining parts, adds content types and relationships, and gives up the archive.
  ZipWriter Save();

 private:
  struct Override {
    std::u16string partName;
    ContentType type;
  };

  void WriteContentTypes();
  void WriteRelationshipPart(const PackageUri& source, const std::vector<CDoxPackageRelation>& relations);

  ZipWriter zip_;
  std::deque<CDoxPackagePart> parts_;
  std::vector<Override> overrides_;
  std::vector<CDoxPackageRelation> relations_;
  CStringPool imageExtensions_;
};

}  // namespace nq

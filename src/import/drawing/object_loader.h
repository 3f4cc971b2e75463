// Follows the relationships of drawing objects to their pictures, control data, embeddings and link targets.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "import/objects/object.h"
#include "package/package_reader.h"
#include "package/uri.h"

namespace nq {

enum class ImageTargets { kInternal, kExternal, kBoth };

/// One for the whole import. A relationship or part that is missing or of the wrong type leaves the object
/// without that data and is no error. Links are only rewritten as text, never opened.
class ObjectLoader {
 public:
  ObjectLoader(const PackageReader& package, Uri documentLocation)
      : package_(package), documentLocation_(std::move(documentLocation)) {}

  /// Gives the object the part or the link that the relationship names. True when that is a link, or a part
  /// of an image type.
  bool ResolveImageRelationship(CFObj& object, const Relationships& relationships, std::u16string_view id,
                                ImageTargets targets) const;
  void SetPictureLink(CFObj& object, std::u16string_view target) const;

  /// Measures the object's picture part. Without one, the part name is cleared and a stand-in is made.
  void LoadObjectPicture(CFObj& object);

  void LoadControlXml(CFObj& object, const Relationships& relationships, std::u16string_view id) const;

  std::optional<COleObject> FindEmbedding(const Relationships& relationships, std::u16string_view id) const;

  /// Empty unless the relationship is an external hyperlink.
  std::u16string ResolveHyperlink(const Relationships& relationships, std::u16string_view id) const;

 private:
  enum class MetafileKind { kUnreadable, kPlaceableWmf, kEmf, kOther };

  bool MeasurePicturePart(CFObj& object);
  MetafileKind ExamineMetafile(const Part& part);

  const PackageReader& package_;
  Uri documentLocation_;
  std::unordered_map<const Part*, MetafileKind> metafileKinds_;
};

}  // namespace nq

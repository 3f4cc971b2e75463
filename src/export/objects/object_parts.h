// Puts the images, embeddings and control XML of host objects into the package, under numbered names.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "export/objects/export_object.h"

namespace nq::exp {

class ObjectParts {
 public:
  explicit ObjectParts(CDoxPackage& package) : package_(package) {}

  /// For a picture or a control. A placeholder stands in for an image that is missing or cannot be found in
  /// the record.
  ExportPictureObject WritePictureParts(const HostObject& object);

  /// `item` must be a compound file.
  ExportOleObject WriteOleObjectParts(const HostObjectHeader& header, ByteView item);

 private:
  /// `stem` is the part's name without its extension.
  CDoxPackageRelation AddImage(std::u16string_view stem, const HostPicturePart& picture,
                               const HostObjectHeader& header);
  CDoxPackageRelation AddPart(std::u16string_view name, ContentType type, ByteView data,
                              RelationshipType relationship);

  CDoxPackage& package_;
  uint32_t pictureCount_ = 0;
  uint32_t oleCount_ = 0;
  uint32_t customXmlCount_ = 0;
};

/// "barcode", "chart" or "drawing".
std::u16string_view ControlName(HostObjectKind kind);

}  // namespace nq::exp

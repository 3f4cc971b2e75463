// Makes the host's record of a picture, an OLE object, a control or a drawing.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "hostdoc/format/object_record.h"
#include "import/objects/object.h"

namespace nq {

class PackageReader;
class Part;

/// When the image of a picture is checked against the checksum of its entry.
enum class PictureCheck {
  kWhenWritten,  ///< as it is inflated into the host document, whose memory is then taken already
  kFirst,        ///< before its record is made, by inflating it once more
};

/// A picture that proved damaged only as it was written, after its record had been made of it.
class DamagedPicture : public exception {
 public:
  DamagedPicture() : exception(ErrorCode::kUnreadable) {}
};

class ObjectRecordMaker {
 public:
  ObjectRecordMaker(const PackageReader& package, PictureCheck check) : package_(package), check_(check) {}

  /// The payload, and of the header what the object itself knows: kind, size, scale and flags. An OLE object
  /// whose embedding is of no use becomes a picture of its preview.
  HostObject MakeRecord(const CFObj& object);

 private:
  /// An image, and as many of its first bytes as tell its format and check a metafile's header.
  struct ImageBytes {
    SharedBytes bytes;
    Bytes head;
  };
  static constexpr size_t kImageHeadSize = 22;

  std::optional<Bytes> MakeOlePayload(const CFObj& object);
  const Part* FindImagePart(const CFObj& object) const;
  /// Empty when the object shows no image; nothing when its part cannot be read. The image of a part is
  /// inflated only where it is written, once for all the objects that show it.
  std::optional<ImageBytes> ReadImage(const CFObj& object);
  /// The image whole, which an OLE item is made of; empty when there is none.
  Bytes ReadPreview(const CFObj& object) const;

  const PackageReader& package_;
  PictureCheck check_;
  std::unordered_map<const Part*, ImageBytes> images_;
  uint32_t oleItemCount_ = 0;
};

}  // namespace nq

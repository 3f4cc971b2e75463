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

class ObjectRecordMaker {
 public:
  explicit ObjectRecordMaker(const PackageReader& package) : package_(package) {}

  /// The payload, and of the header what the object itself knows: kind, size, scale and flags. An OLE object
  /// whose embedding is of no use becomes a picture of its preview.
  HostObject MakeRecord(const CFObj& object);

 private:
  std::optional<Bytes> MakeOlePayload(const CFObj& object);
  /// Empty when the object shows no image; nothing when its part cannot be read.
  std::optional<SharedBytes> ReadImage(const CFObj& object);

  const PackageReader& package_;
  std::unordered_map<const Part*, SharedBytes> images_;
  uint32_t oleItemCount_ = 0;
};

}  // namespace nq

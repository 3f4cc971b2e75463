// An OLE object and the picture that shows it are separate elements, tied by an id. Either may come first.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "import/objects/object.h"

namespace nq {

/// Pairs them within one story and one kind of id. The id 0 pairs with nothing.
class OlePairing {
 public:
  /// The object takes an OLE object that is waiting for it, or else waits for one. Where ids repeat, as in
  /// documents that were pieced together, the first object that waits is the one an OLE object finds.
  void AddObject(uint32_t id, const std::shared_ptr<CFObj>& object);

  /// The OLE object goes to the object that waits for it, or else waits for one.
  void AddOleObject(uint32_t id, COleObject ole);

 private:
  std::unordered_map<uint32_t, std::shared_ptr<CFObj>> waitingObjects_;
  std::unordered_map<uint32_t, COleObject> pendingOleObjects_;
};

}  // namespace nq

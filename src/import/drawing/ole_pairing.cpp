#include "import/drawing/ole_pairing.h"

#include <utility>

namespace nq {

void OlePairing::AddObject(uint32_t id, const std::shared_ptr<CFObj>& object) {
  if (id == 0) return;
  if (auto pending = pendingOleObjects_.extract(id)) {
    object->oleObject = std::move(pending.mapped());
  } else {
    waitingObjects_.try_emplace(id, object);
  }
}

void OlePairing::AddOleObject(uint32_t id, COleObject ole) {
  if (auto waiting = waitingObjects_.extract(id)) {
    waiting.mapped()->oleObject = std::move(ole);
  } else {
    pendingOleObjects_.try_emplace(id, std::move(ole));
  }
}

}  // namespace nq

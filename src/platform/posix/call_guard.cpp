/*
 * Calls the body directly and reports true; no fault is caught here.
 */
#include "platform/call_guard.h"

namespace nq::platform {

ComApartment::ComApartment() = default;
ComApartment::~ComApartment() = default;

bool RunGuarded(void (*body)(void*), void* context, void (*)()) {
  body(context);
  return true;
}

}  // namespace nq::platform

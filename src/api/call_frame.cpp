/*
 * Maps the exception being handled to a QV_Result; a hardware fault becomes an exception first, so
 * that it takes the same path.
 */
#include "api/call_frame.h"

#include <new>

#include "qvdocx/qvdocx.h"

namespace nq {

void ThrowFault() { ThrowError(ErrorCode::kFault); }

uint16_t ResultOfCurrentException() noexcept {
  try {
    // Rethrows for sorting by type; with no exception being handled, this would end the program.
    throw;
  } catch (const exception& error) {
    return error.Code() == ErrorCode::kFault ? uint16_t{QV_FAILURE} : static_cast<uint16_t>(error.Code());
  } catch (const std::bad_alloc&) {
    return QV_OUT_OF_MEMORY;
  } catch (...) {
    return QV_FAILURE;
  }
}

}  // namespace nq

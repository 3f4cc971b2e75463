/*
 * Holds the single function that raises the filter's exception with a given code.
 */
#include "core/error.h"

namespace nq {

void ThrowError(ErrorCode code) { throw exception(code); }

}  // namespace nq

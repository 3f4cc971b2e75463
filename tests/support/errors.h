// Catching the filter's own errors in tests.
#pragma once

#include <optional>

#include "core/error.h"

namespace nq::test {

/// The code that `action` fails with, or nothing when it succeeds.
template <class Action>
std::optional<ErrorCode> ErrorOf(Action&& action) {
  try {
    action();
  } catch (const exception& error) {
    return error.Code();
  }
  return std::nullopt;
}

}  // namespace nq::test

// The frame around every conversion: the only place where failures stop and become result codes.
#pragma once

#include <cstdint>
#include <optional>

#include "core/error.h"
#include "platform/call_guard.h"
#include "platform/library.h"

namespace nq {

/// What a hardware fault inside a conversion becomes, where it happened.
[[noreturn]] void ThrowFault();

/// The result code for the exception that is being handled.
uint16_t ResultOfCurrentException() noexcept;

/// Makes a converter from the host's arguments, runs its driver and destroys it, whatever happens.
template <class Converter, class Arguments>
uint16_t RunConversion(const Arguments& arguments, void (Converter::*driver)()) noexcept {
  const platform::ComApartment apartment;
  // The converter lives outside the guarded frames, so that even a fault does not leak what it owns. It takes
  // no memory of its own: when none is left, its driver still runs and empties the host's slots.
  std::optional<Converter> converter;
  uint16_t result = 0;
  try {
    const bool finished = platform::RunGuarded(
        [&] {
          if (!platform::HasHeap()) ThrowError(ErrorCode::kFailure);
          converter.emplace(arguments);
          (*converter.*driver)();
        },
        ThrowFault);
    if (!finished) ThrowError(ErrorCode::kFault);
  } catch (...) {
    result = ResultOfCurrentException();
  }
  platform::RunGuarded([&] { converter.reset(); });
  return result;
}

}  // namespace nq

// Runs any piece of code inside the call frame, in a converter's place.
#pragma once

#include <functional>

#include "api/call_frame.h"

namespace nq::test {

struct ScriptedConverter {
  explicit ScriptedConverter(std::function<void()> given) : script(std::move(given)) {}
  void Run() { script(); }

  std::function<void()> script;
};

inline uint16_t ResultOfDriver(const std::function<void()>& script) {
  return RunConversion(script, &ScriptedConverter::Run);
}

}  // namespace nq::test

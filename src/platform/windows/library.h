// What the system tells the library when it loads it into a process and unloads it.
#pragma once

#include "platform/windows/win32.h"

namespace nq::platform {

/// Records the module and makes sure that a heap exists; false refuses the load.
bool OnProcessAttach(HMODULE module);
/// Destroys a heap of the library's own and forgets the module.
void OnProcessDetach();

}  // namespace nq::platform

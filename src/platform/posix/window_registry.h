// Where there is no window system to ask, the host registers a callback for each of its windows.
#pragma once

#include "platform/display.h"

namespace nq::platform {

using WindowCallback = intptr_t (*)(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);

/// A null callback forgets the window.
void RegisterWindow(WindowHandle window, WindowCallback callback);

}  // namespace nq::platform

// The screen, the desktop's colours and the host's window.
#pragma once

#include <cstdint>
#include <optional>

namespace nq::platform {

/// The colour (0x00BBGGRR) of one of Windows' numbered desktop elements.
std::optional<uint32_t> SystemColor(int index);

/// Dots per inch, at least 96.
struct Resolution {
  int32_t x = 96;
  int32_t y = 96;
};
Resolution GetScreenDpi();

/// An HWND on Windows; elsewhere any value for which the host has registered a callback.
using WindowHandle = void*;

bool IsHostWindow(WindowHandle window);
/// Waits for the window's answer.
intptr_t SendHostMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);

}  // namespace nq::platform

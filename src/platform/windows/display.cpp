#include "platform/display.h"

#include <algorithm>

#include "platform/windows/code_owner.h"
#include "platform/windows/screen.h"

namespace nq::platform {

std::optional<uint32_t> SystemColor(int index) {
  // Black and "no such colour" are the same answer; only the brush tells them apart.
  const DWORD color = GetSysColor(index);
  if (color == 0 && !GetSysColorBrush(index)) return std::nullopt;
  return color;
}

Resolution GetScreenDpi() {
  const Resolution least;
  const ScreenContext screen = OpenScreenContext();
  if (!screen) return least;
  return {std::max(least.x, GetDeviceCaps(screen.get(), LOGPIXELSX)),
          std::max(least.y, GetDeviceCaps(screen.get(), LOGPIXELSY))};
}

bool IsHostWindow(WindowHandle window) { return window && IsWindow(static_cast<HWND>(window)); }

intptr_t SendHostMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  const CodeOwner owner(CodeOwner::kHost);
  return SendMessageA(static_cast<HWND>(window), message, wParam, lParam);
}

}  // namespace nq::platform

/*
 * Stands in for the Windows desktop with a fixed colour table, a fixed resolution and a map from
 * window handles to host callbacks. RegisterWindow changes the map, and window queries and
 * messages read it through CallbackOf, all under one mutex.
 */
#include "platform/display.h"

#include <mutex>
#include <unordered_map>

#include "platform/posix/window_registry.h"

namespace nq::platform {
namespace {

/// Windows' own defaults, by desktop element.
constexpr uint32_t kDefaultSystemColors[] = {
    0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xD77800, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xE1FFFF, 0x000000, 0xCC6600, 0xEAD1B9, 0xF2E4D7, 0xD77800, 0xF0F0F0};

std::mutex windowsMutex;
std::unordered_map<WindowHandle, WindowCallback> windows;

WindowCallback CallbackOf(WindowHandle window) {
  // The lock ends with this function, so a callback runs without it and may itself call
  // RegisterWindow.
  const std::lock_guard lock(windowsMutex);
  const auto found = windows.find(window);
  return found == windows.end() ? nullptr : found->second;
}

}  // namespace

std::optional<uint32_t> SystemColor(int index) {
  // The table has 31 colours, so 30 is the last valid index.
  if (index < 0 || index >= std::ssize(kDefaultSystemColors)) return std::nullopt;
  return kDefaultSystemColors[index];
}

Resolution GetScreenDpi() { return {}; }

void RegisterWindow(WindowHandle window, WindowCallback callback) {
  const std::lock_guard lock(windowsMutex);
  if (window && callback) {
    windows[window] = callback;
  } else {
    // A null callback unregisters the window, so the map holds no null callbacks.
    windows.erase(window);
  }
}

bool IsHostWindow(WindowHandle window) { return CallbackOf(window) != nullptr; }

intptr_t SendHostMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  const WindowCallback callback = CallbackOf(window);
  return callback ? callback(window, message, wParam, lParam) : 0;
}

}  // namespace nq::platform

// The screen's device context.
#pragma once

#include <memory>

#include "platform/windows/win32.h"

namespace nq::platform {

struct ScreenContextRelease {
  void operator()(HDC context) const { ReleaseDC(nullptr, context); }
};
using ScreenContext = std::unique_ptr<HDC__, ScreenContextRelease>;

/// Null when there is no screen.
inline ScreenContext OpenScreenContext() { return ScreenContext(GetDC(nullptr)); }

}  // namespace nq::platform

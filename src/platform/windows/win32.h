// The Windows headers, and the passage between our text and theirs.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// These need the one above.
#include <ntsecapi.h>
#include <objbase.h>
#include <wincrypt.h>

namespace nq::platform {

inline const wchar_t* AsWide(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }
inline wchar_t* AsWide(char16_t* text) { return reinterpret_cast<wchar_t*>(text); }

}  // namespace nq::platform

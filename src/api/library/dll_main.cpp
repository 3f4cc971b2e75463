// What the system calls when it loads the library into a process and unloads it.

#include "platform/windows/library.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void*) {
  switch (reason) {
    case DLL_PROCESS_ATTACH: return nq::platform::OnProcessAttach(module);
    case DLL_PROCESS_DETACH: nq::platform::OnProcessDetach(); return TRUE;
    default: return TRUE;
  }
}

#include "platform/call_guard.h"

#include <malloc.h>

#include "platform/windows/code_owner.h"
#include "platform/windows/win32.h"

extern "C" {

/// Calls `body` under OnGuardedFault. Returns 0, or the code of the fault.
DWORD CallUnderFaultHandler(void (*body)(void*), void* context);
extern const char kAfterGuardedCall[];

/// A frame's handler is asked only after all inner ones have declined, so faults that the system expects
/// inside its own functions never get here.
[[gnu::used]] EXCEPTION_DISPOSITION OnGuardedFault(EXCEPTION_RECORD* record, void* frame, CONTEXT*,
                                                   DISPATCHER_CONTEXT* dispatcher) {
  using nq::platform::CodeOwner;
  // C++ exceptions are raised with a lesser severity.
  const bool isFault = (record->ExceptionCode & ERROR_SEVERITY_WARNING) != 0;
  if (isFault && CodeOwner::Current() == CodeOwner::kFilter) {
    CONTEXT scratch;
    RtlUnwindEx(frame, const_cast<char*>(kAfterGuardedCall), record, ULongToPtr(record->ExceptionCode),
                &scratch, dispatcher->HistoryTable);
  }
  return ExceptionContinueSearch;
}

}  // extern "C"

// GCC has no __try, so the frame that names the handler is written by hand.
asm(R"(
  .text
  .globl CallUnderFaultHandler
  .globl kAfterGuardedCall
  .seh_proc CallUnderFaultHandler
CallUnderFaultHandler:
  sub $40, %rsp
  .seh_stackalloc 40
  .seh_endprologue
  .seh_handler OnGuardedFault, @except
  mov %rcx, %rax
  mov %rdx, %rcx
  call *%rax
  xor %eax, %eax
kAfterGuardedCall:
  nop
  add $40, %rsp
  ret
  .seh_endproc
)");

namespace nq::platform {

ComApartment::ComApartment() : initialized_(SUCCEEDED(CoInitialize(nullptr))) {}

ComApartment::~ComApartment() {
  if (initialized_) CoUninitialize();
}

bool RunGuarded(void (*body)(void*), void* context) {
  const CodeOwner owner(CodeOwner::kFilter);
  const DWORD fault = CallUnderFaultHandler(body, context);
  // Without its guard page, the thread's next overflow would end the process.
  if (fault == EXCEPTION_STACK_OVERFLOW) _resetstkoflw();
  return fault == 0;
}

}  // namespace nq::platform

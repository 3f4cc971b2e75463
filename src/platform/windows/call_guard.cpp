#include "platform/call_guard.h"

#include <malloc.h>

#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/windows/code_owner.h"
#include "platform/windows/win32.h"

extern "C" {

/// Calls `body` under OnGuardedFault. Returns 0, or the code of the fault.
DWORD CallUnderFaultHandler(void (*body)(void*), void* context);
extern const char kAfterGuardedCall[];

EXCEPTION_DISPOSITION __gxx_personality_seh0(EXCEPTION_RECORD*, void*, CONTEXT*, void*);

}  // extern "C"

namespace {

/// The innermost guard's thrower on this thread, or null.
thread_local void (*faultThrower)() = nullptr;

uint64_t ReadUleb128(const uint8_t*& in) {
  uint64_t value = 0;
  for (unsigned shift = 0;; shift += 7) {
    const uint8_t byte = *in++;
    value |= uint64_t{byte & 0x7Fu} << shift;
    if ((byte & 0x80) == 0 || shift >= 63) return value;
  }
}

/// Whether GCC's table of a function's exception regions has one for `address`. A function that may not
/// throw, a destructor for one, leaves the addresses of its calls out, and an exception there ends the
/// process.
bool HasExceptionRegion(const uint8_t* table, uint64_t functionStart, uint64_t address) {
  constexpr uint8_t kOmitted = 0xFF;
  constexpr uint8_t kUleb128 = 0x01;
  constexpr uint8_t kUnsigned4 = 0x03;
  if (*table++ != kOmitted) return false;  // a start for landing pads of its own: never written by GCC here
  if (*table++ != kOmitted) ReadUleb128(table);
  const uint8_t encoding = *table++;
  if (encoding != kUleb128 && encoding != kUnsigned4) return false;
  const auto read = [&] {
    if (encoding == kUleb128) return ReadUleb128(table);
    uint32_t value;
    std::memcpy(&value, table, sizeof(value));
    table += sizeof(value);
    return uint64_t{value};
  };
  const uint64_t length = ReadUleb128(table);
  for (const uint8_t* end = table + length; table < end;) {
    const uint64_t start = functionStart + read();
    const uint64_t size = read();
    read();              // the landing pad
    ReadUleb128(table);  // the action
    if (address < start) return false;
    if (address < start + size) return true;
  }
  return false;
}

/// Walks from the fault to the guard's own frame: an exception thrown at the fault must pass only through
/// frames of GCC's that let it through, or of none that look at it.
bool CanThrowFrom(const CONTEXT& fault, void* guardFrame) {
  CONTEXT frame = fault;
  // Above the first frame the address is a return address, and the call stands before it.
  uint64_t address = frame.Rip;
  for (int depth = 0; depth < 4096; ++depth, address = frame.Rip - 1) {
    DWORD64 imageBase = 0;
    RUNTIME_FUNCTION* function = RtlLookupFunctionEntry(frame.Rip, &imageBase, nullptr);
    if (!function) {  // a leaf function, which leaves the stack alone
      frame.Rip = *reinterpret_cast<const DWORD64*>(frame.Rsp);
      frame.Rsp += sizeof(DWORD64);
      continue;
    }
    void* handlerData = nullptr;
    DWORD64 establisher = 0;
    const PEXCEPTION_ROUTINE handler = RtlVirtualUnwind(UNW_FLAG_EHANDLER, imageBase, frame.Rip, function,
                                                        &frame, &handlerData, &establisher, nullptr);
    if (establisher == reinterpret_cast<DWORD64>(guardFrame)) return true;
    if (!handler) continue;
    if (handler != &__gxx_personality_seh0 ||
        !HasExceptionRegion(static_cast<const uint8_t*>(handlerData), imageBase + function->BeginAddress,
                            address))
      return false;
  }
  return false;
}

}  // namespace

extern "C" {

/// A frame's handler is asked only after all inner ones have declined, so faults that the system expects
/// inside its own functions never get here.
[[gnu::used]] EXCEPTION_DISPOSITION OnGuardedFault(EXCEPTION_RECORD* record, void* frame, CONTEXT* context,
                                                   DISPATCHER_CONTEXT* dispatcher) {
  using nq::platform::CodeOwner;
  // C++ exceptions are raised with a lesser severity.
  const bool isFault = (record->ExceptionCode & ERROR_SEVERITY_WARNING) != 0;
  if (!isFault || CodeOwner::Current() != CodeOwner::kFilter) return ExceptionContinueSearch;
  // After a stack overflow there is no room left to throw in.
  if (faultThrower && record->ExceptionCode != EXCEPTION_STACK_OVERFLOW &&
      (record->ExceptionFlags & EXCEPTION_NONCONTINUABLE) == 0 && CanThrowFrom(*context, frame)) {
    // The thread goes on as though the faulting instruction had called the thrower. The return address is one
    // past it, because the unwinder looks for the instruction before a return address.
    context->Rsp -= sizeof(DWORD64);
    *reinterpret_cast<DWORD64*>(context->Rsp) = context->Rip + 1;
    context->Rip = reinterpret_cast<DWORD64>(faultThrower);
    return ExceptionContinueExecution;
  }
  CONTEXT scratch;
  RtlUnwindEx(frame, const_cast<char*>(kAfterGuardedCall), record, ULongToPtr(record->ExceptionCode),
              &scratch, dispatcher->HistoryTable);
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

bool RunGuarded(void (*body)(void*), void* context, void (*throwFault)()) {
  const CodeOwner owner(CodeOwner::kFilter);
  struct Thrower {
    void (*outer)() = std::exchange(faultThrower, nullptr);
    ~Thrower() { faultThrower = outer; }
  } const thrower;
  faultThrower = throwFault;
  const DWORD fault = CallUnderFaultHandler(body, context);
  // Without its guard page, the thread's next overflow would end the process.
  if (fault == EXCEPTION_STACK_OVERFLOW) _resetstkoflw();
  return fault == 0;
}

}  // namespace nq::platform

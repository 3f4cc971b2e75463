// The exported stand-ins for what a host on Windows gets from the system.

#include "platform/memory.h"
#include "platform/posix/window_registry.h"
#include "qvdocx/qvdocx.h"

QV_Block QV_AllocBlock(size_t size) { return nq::platform::AllocateBlock(size); }
void* QV_BlockData(QV_Block block) { return nq::platform::LockBlock(block); }
size_t QV_BlockSize(QV_Block block) { return nq::platform::BlockSize(block); }
void QV_FreeBlock(QV_Block block) { nq::platform::FreeBlock(block); }

int32_t QV_RegisterWindow(void* window, QV_WindowCallback callback) {
  try {
    nq::platform::RegisterWindow(window, callback);
    return 1;
  } catch (...) {
    return 0;
  }
}

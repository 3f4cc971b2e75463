/*
 * Uses the address of the stored answer as the window handle, so that the callback, which captures
 * nothing, can cast it back and call it.
 */
#include "support/test_window.h"

#include <utility>

#include "qvdocx/qvdocx.h"

namespace nq::test {

TestWindow::TestWindow(Answer answer) : answer_(std::move(answer)), handle_(&answer_) {
  QV_RegisterWindow(handle_, [](void* window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    return (*static_cast<Answer*>(window))(message, wParam, lParam);
  });
}

TestWindow::~TestWindow() { QV_RegisterWindow(handle_, nullptr); }

}  // namespace nq::test

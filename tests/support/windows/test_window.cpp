/*
 * Makes a message-only window whose procedure passes messages on to the answer kept in the object.
 * The window's user data links the two: it is set once the window exists and cleared before the
 * window is destroyed.
 */
#include "support/test_window.h"

#include <windows.h>

#include <stdexcept>
#include <utility>

namespace nq::test {

namespace {

// The user data is still null for messages sent during CreateWindowW, and null again during
// DestroyWindow, so those get the default handling and never reach the answer.
LRESULT CALLBACK ForwardToAnswer(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto* answer = reinterpret_cast<const TestWindow::Answer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  return answer ? (*answer)(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

TestWindow::TestWindow(Answer answer) : answer_(std::move(answer)) {
  WNDCLASSW type{};
  type.lpfnWndProc = ForwardToAnswer;
  type.lpszClassName = L"TestWindow";
  // For a second TestWindow this fails because the class name is taken, and the window is then
  // made from the class registered earlier.
  RegisterClassW(&type);
  // Under Wine a fresh prefix may still be starting its desktop when the first windows are made.
  HWND window = nullptr;
  // The wait comes before a retry and not before the first attempt, so giving up takes at least 99
  // waits of 100 ms, nearly ten seconds.
  for (int attempt = 0; !window && attempt < 100; ++attempt) {
    if (attempt > 0) Sleep(100);
    window = CreateWindowW(type.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  }
  if (!window) throw std::runtime_error("no message window could be made");
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&answer_));
  handle_ = window;
}

TestWindow::~TestWindow() {
  const auto window = static_cast<HWND>(handle_);
  SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  DestroyWindow(window);
}

}  // namespace nq::test

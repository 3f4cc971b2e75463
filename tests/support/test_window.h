// A host window whose messages a test answers: a message window on Windows, a registered callback elsewhere.
#pragma once

#include <cstdint>
#include <functional>

namespace nq::test {

class TestWindow {
 public:
  using Answer = std::function<intptr_t(uint32_t message, uintptr_t wParam, intptr_t lParam)>;

  /// `answer` gets the messages that are sent between construction and destruction.
  explicit TestWindow(Answer answer);
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;
  ~TestWindow();

  void* Handle() const { return handle_; }

 private:
  Answer answer_;
  void* handle_ = nullptr;
};

}  // namespace nq::test

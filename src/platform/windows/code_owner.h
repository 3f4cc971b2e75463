// Whose code a thread is running at the moment.
#pragma once

#include <utility>

namespace nq::platform {

/// A fault in the host's code is the host's affair, even while a conversion waits for its answer.
class CodeOwner {
 public:
  enum Owner { kFilter, kHost };

  explicit CodeOwner(Owner owner) : outer_(std::exchange(current_, owner)) {}
  CodeOwner(const CodeOwner&) = delete;
  CodeOwner& operator=(const CodeOwner&) = delete;
  ~CodeOwner() { current_ = outer_; }

  static Owner Current() { return current_; }

 private:
  static inline thread_local Owner current_ = kHost;
  Owner outer_;
};

}  // namespace nq::platform

// Bytes that several records can hold without copying them.
#pragma once

#include <memory>
#include <utility>

#include "core/bytes.h"

namespace nq {

/// Either keeps its bytes alive, together with its copies, or borrows them from a host document.
class SharedBytes {
 public:
  SharedBytes() = default;
  explicit SharedBytes(Bytes bytes)
      : owner_(std::make_shared<const Bytes>(std::move(bytes))), view_(*owner_) {}

  static SharedBytes Borrow(ByteView bytes) {
    SharedBytes borrowed;
    borrowed.view_ = bytes;
    return borrowed;
  }

  ByteView View() const { return view_; }
  size_t Size() const { return view_.size(); }

 private:
  std::shared_ptr<const Bytes> owner_;
  ByteView view_;
};

}  // namespace nq

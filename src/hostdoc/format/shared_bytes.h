// Bytes that several records can hold without copying them.
#pragma once

#include <memory>
#include <span>
#include <utility>

#include "core/bytes.h"

namespace nq {

/// Bytes that are made where they are written, such as a picture that is inflated straight into the host
/// document, so that they never lie in memory twice.
class DeferredBytes {
 public:
  virtual ~DeferredBytes() = default;
  virtual size_t Size() const = 0;
  /// Fills all of `out`, which has Size() bytes.
  virtual void WriteInto(std::span<uint8_t> out) const = 0;
};

/// Either keeps its bytes alive, together with its copies, or borrows them from a host document, or makes
/// them only as they are written.
class SharedBytes {
 public:
  SharedBytes() = default;
  explicit SharedBytes(Bytes bytes)
      : owner_(std::make_shared<const Bytes>(std::move(bytes))), view_(*owner_) {}
  explicit SharedBytes(std::shared_ptr<const DeferredBytes> deferred) : deferred_(std::move(deferred)) {}

  static SharedBytes Borrow(ByteView bytes) {
    SharedBytes borrowed;
    borrowed.view_ = bytes;
    return borrowed;
  }

  /// Empty for bytes that are made as they are written.
  ByteView View() const { return view_; }
  size_t Size() const { return deferred_ ? deferred_->Size() : view_.size(); }

  void Write(ByteWriter& out) const {
    if (!deferred_) return out.Raw(view_);
    out.Fill(deferred_->Size(), [this](std::span<uint8_t> to) { deferred_->WriteInto(to); });
  }

 private:
  std::shared_ptr<const Bytes> owner_;
  std::shared_ptr<const DeferredBytes> deferred_;
  ByteView view_;
};

}  // namespace nq

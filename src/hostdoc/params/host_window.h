// The requests that the filter sends to the host's window, the only way to have the host lay out text.
#pragma once

#include <cstdint>

#include "core/bytes.h"

namespace nq {

struct CDocData;
struct HostTextBlock;

/// Lengths are twips. Without a window, and when a request fails, every answer is "not measured".
class HostWindow {
 public:
  HostWindow() = default;
  /// A handle that names no window counts as none.
  explicit HostWindow(void* handle);

  explicit operator bool() const { return handle_ != nullptr; }

  /// The height of the block when it is laid out at this width; 0 when it could not be measured.
  int32_t MeasureBlockInHost(const HostTextBlock& block, const CDocData& docData, int32_t width) const;
  /// The same for a block and a document data record (without its size word) as they are stored.
  int32_t MeasureStoryHeight(ByteView block, ByteView docData, int32_t width) const;

 private:
  void* handle_ = nullptr;
};

}  // namespace nq

// The requests that the filter sends to the host's window, the only way to have the host lay out text.
#pragma once

#include <cstdint>
#include <optional>

#include "core/bytes.h"

namespace nq {

struct CDocData;
struct HostTextBlock;

/// A width and a height in twips.
struct HostExtent {
  int32_t width = 0;
  int32_t height = 0;
};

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

  /// The room that a document takes when it is laid out at this width.
  std::optional<HostExtent> MeasureDocument(ByteView document, int32_t width) const;
  /// Tells the host that text frames are about to be measured. Once per document is enough.
  void PrepareForFrames() const;
  /// The least inner size that the host allows a frame with this content, when `inner` is too small for it.
  std::optional<HostExtent> MinimumFrameExtent(ByteView document, HostExtent inner) const;

 private:
  void* handle_ = nullptr;
};

}  // namespace nq

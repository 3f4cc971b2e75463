#include "hostdoc/params/host_window.h"

#include <array>
#include <exception>

#include "core/global_block.h"
#include "core/measures.h"
#include "core/numbers.h"
#include "hostdoc/block/assembly.h"
#include "platform/display.h"

namespace nq {
namespace {

enum class HostMessage : uint32_t {
  kGetMinMaxInfo = 0x024,  // the system's own
  kPrepareForFrames = 0x491,
  kMeasure = 0x514,
  kLoadFrame = 0x659,
  kFitsFrame = 0x774,
};

struct MessageRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

struct LoadFrameRequest {
  BlockHandle document;
  uint64_t mode = 10;
};

/// The system's MINMAXINFO, in pixels.
struct MinMaxInfo {
  std::array<int32_t, 6> unused{};
  HostExtent minTrackSize;
  HostExtent maxTrackSize;
};

intptr_t SendToHost(void* window, HostMessage message, uintptr_t wParam, void* lParam) {
  return platform::SendHostMessage(window, static_cast<uint32_t>(message), wParam,
                                   reinterpret_cast<intptr_t>(lParam));
}

/// A request only refines positions and sizes, so the conversion goes on without the answer.
template <class Request>
auto AskOrGiveUp(const Request& request) -> decltype(request()) {
  try {
    return request();
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

HostWindow::HostWindow(void* handle) : handle_(handle && platform::IsHostWindow(handle) ? handle : nullptr) {}

std::optional<HostExtent> HostWindow::MeasureDocument(ByteView document, int32_t width) const {
  if (!handle_) return std::nullopt;
  return AskOrGiveUp([&]() -> std::optional<HostExtent> {
    const CGlobalBlock block(document);
    MessageRect rect{.right = width};
    const intptr_t answer =
        SendToHost(handle_, HostMessage::kMeasure, reinterpret_cast<uintptr_t>(block.Handle()), &rect);
    if (static_cast<uint16_t>(answer) == 0) return std::nullopt;
    return HostExtent{Saturate<int32_t>(int64_t{rect.right} - rect.left),
                      Saturate<int32_t>(int64_t{rect.bottom} - rect.top)};
  });
}

int32_t HostWindow::MeasureStoryHeight(ByteView block, ByteView docData, int32_t width) const {
  if (!handle_ || block.empty() || docData.empty() || width < 0) return 0;
  const auto extent =
      AskOrGiveUp([&] { return MeasureDocument(BuildSingleBlockDocument(block, docData), width); });
  return extent && extent->height > 0 ? extent->height : 0;
}

int32_t HostWindow::MeasureBlockInHost(const HostTextBlock& block, const CDocData& docData,
                                       int32_t width) const {
  if (!handle_) return 0;
  return AskOrGiveUp([&] {
    Bytes blockBytes;
    Bytes docDataBytes;
    ByteWriter blockOut(blockBytes);
    ByteWriter docDataOut(docDataBytes);
    block.Write(blockOut);
    docData.Write(docDataOut);
    return MeasureStoryHeight(blockBytes, docDataBytes, width);
  });
}

void HostWindow::PrepareForFrames() const {
  constexpr uintptr_t kFrameMode = 16;
  if (handle_)
    AskOrGiveUp([&] { return SendToHost(handle_, HostMessage::kPrepareForFrames, kFrameMode, nullptr); });
}

std::optional<HostExtent> HostWindow::MinimumFrameExtent(ByteView document, HostExtent inner) const {
  if (!handle_) return std::nullopt;
  return AskOrGiveUp([&]() -> std::optional<HostExtent> {
    const CGlobalBlock block(document);
    LoadFrameRequest request{block.Handle()};
    if (SendToHost(handle_, HostMessage::kLoadFrame, 0, &request) == 0) return std::nullopt;
    if (SendToHost(handle_, HostMessage::kFitsFrame, 0, &inner) != 0) return std::nullopt;

    MinMaxInfo limits;
    SendToHost(handle_, HostMessage::kGetMinMaxInfo, 0, &limits);
    const platform::Resolution dpi = platform::GetScreenDpi();
    return HostExtent{Saturate<int32_t>(MulDiv64(limits.minTrackSize.width, kTwipsPerInch, dpi.x)),
                      Saturate<int32_t>(MulDiv64(limits.minTrackSize.height, kTwipsPerInch, dpi.y))};
  });
}

}  // namespace nq

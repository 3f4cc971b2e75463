#include "import/placement/text_frames.h"

#include <algorithm>
#include <utility>

#include "core/measures.h"
#include "platform/display.h"

namespace nq {
namespace {

/// The room for text along one axis of a frame, and by how much the frame must still grow there.
struct FrameRoom {
  int64_t inner;  // negative when the insets alone do not fit
  int64_t growth = std::max<int64_t>(-inner, 0);
  int64_t least = 0;  // that the host asked for

  int32_t Usable() const { return Saturate<int32_t>(std::max<int64_t>(inner, 0)); }
  void Require(int64_t needed) {
    least = std::max(least, needed);
    growth = std::max(growth, needed - inner);
  }

  /// Makes the room what the text needs, smaller as well as larger, but no smaller than the host allows.
  void Fit(int64_t needed) { growth = std::max(needed, least) - inner; }

  /// A frame grows into its distance from the text; one that shrinks keeps its distance.
  void Grow(int32_t& edge, int32_t& distance) {
    if (growth == 0) return;
    edge = Saturate<int32_t>(edge + growth);
    if (growth > 0) distance = Saturate<int32_t>(std::max<int64_t>(distance - growth, 0));
    inner += std::exchange(growth, 0);
  }
};

/// The host draws a pixel at each side of a frame even when it has no border.
int64_t FrameBorderRoom(const CFIShape& node) {
  const int64_t twoPixels = 2 * kTwipsPerInch / platform::GetScreenDpi().x;
  return std::max(twoPixels, node.hasLine ? 2 * int64_t{node.lineWidth} : 0);
}

/// A frame that fits its text takes the height at which the host lays the text out. Without such a host the
/// height that the document stores is the best there is.
void FitHeightToText(const HostWindow& window, ShapePiece& piece, ByteView content, int32_t width,
                     FrameRoom& down) {
  const auto needed = window.MeasureDocument(content, width);
  if (!needed || needed->height <= 0) return;
  down.Fit(needed->height);
  down.Grow(piece.rect.bottom, piece.distances.bottom);
}

}  // namespace

TextFrameMaker::TextFrameMaker(const CDocData& document, HostWindow window) : window_(window) {
  // Every frame repeats the styles. Of the document's strings it needs only theirs.
  styleData_.styles = document.styles;
  for (HostStyleRecord& style : styleData_.styles) {
    HostParaNumbering& list = style.paragraph.numbering;
    for (uint32_t* id : {&list.textBefore, &list.textAfter, &list.bulletFont}) {
      *id = styleData_.strings.Add(document.strings.Get(*id));
    }
  }
}

CDocData TextFrameMaker::CreateTextFrameDocData(const CFIShape& node) const {
  CDocData data = styleData_;
  data.margins = SaturateSides<int16_t>(node.insets);
  if (node.fillColor && IsRgb(*node.fillColor)) data.background = *node.fillColor;
  if (node.hasLine) data.borderWidth = Saturate<uint16_t>(node.lineWidth);
  if (node.docData) {
    data.ranges = node.docData->ranges;
    for (HostRangeRecord& range : data.ranges)
      range.name = data.strings.Add(node.docData->strings.Get(range.name));
  }
  return data;
}

void TextFrameMaker::SizeFrameWindow(ShapePiece& piece, ByteView content) {
  const Sides<int32_t>& insets = piece.node->insets;
  const int64_t border = FrameBorderRoom(*piece.node);
  FrameRoom across{piece.rect.Width() - border - insets.left - insets.right};
  FrameRoom down{piece.rect.Height() - border - insets.top - insets.bottom};
  const auto grow = [&] {
    across.Grow(piece.rect.right, piece.distances.right);
    down.Grow(piece.rect.bottom, piece.distances.bottom);
  };

  if (!std::exchange(windowPrepared_, true)) window_.PrepareForFrames();
  if (const auto minimum = window_.MinimumFrameExtent(content, {across.Usable(), down.Usable()})) {
    across.Require(int64_t{minimum->width} + 1);
    down.Require(int64_t{minimum->height} + 1);
    if (across.growth > 0) {  // at another width the text breaks differently
      grow();
      if (const auto needed = window_.MeasureDocument(content, across.Usable())) {
        across.Require(needed->width);
        down.Require(needed->height);
      }
    }
  }
  grow();
  if (piece.node->fitsText) FitHeightToText(window_, piece, content, across.Usable(), down);
}

}  // namespace nq

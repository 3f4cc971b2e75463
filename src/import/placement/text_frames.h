// Makes the host's text frame of a text box: a small host document of its own, in a frame that is large
// enough.
#pragma once

#include "hostdoc/format/doc_data.h"
#include "hostdoc/params/host_window.h"
#include "import/placement/shape_pieces.h"

namespace nq {

class TextFrameMaker {
 public:
  TextFrameMaker(const CDocData& document, HostWindow window);

  /// The document's styles, and the node's insets, fill, border and named ranges.
  CDocData CreateTextFrameDocData(const CFIShape& node) const;

  /// Grows the piece until the host can lay `content` out in it, at the cost of its distance from the text.
  void SizeFrameWindow(ShapePiece& piece, ByteView content);

 private:
  CDocData styleData_;
  HostWindow window_;
  bool windowPrepared_ = false;
};

}  // namespace nq

// The host knows no groups: it gets every picture, shape and text box of a drawing as an object of its own.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "import/objects/shape_tree.h"

namespace nq {

/// One object for the host. Placing it changes these values and leaves the node as the document gave it.
struct ShapePiece {
  const CFIShape* node = nullptr;
  ShapeRect rect;  // with a text box's border
  Sides<int32_t> distances;
  WrapMode wrapMode = WrapMode::kNone;
  Flags<HostObjectFlag> alignment;
  int32_t rank = 0;
};

/// A top-level node with its pieces, all in the coordinates of the node's own rectangle.
struct FlatShape {
  const CFIShape* node = nullptr;
  uint32_t anchor = 0;
  ShapeRect rect;    // the node's; for a text box, with its border
  ShapeRect bounds;  // of all pieces
  WrapMode wrapMode = WrapMode::kNone;
  std::vector<ShapePiece> pieces;

  /// Whether it becomes an object in the line, in place of its marker.
  bool IsInlineFrame() const { return !node->isGroup && node->IsKeptTextFrame(); }
  void MovePieces(int64_t dx, int64_t dy);
  /// For a floating group, in the text or on the page: the host has no group to keep the text from, so its
  /// first piece takes the group's wrap, with its distances reaching to the edges of all pieces.
  void WrapFirstPieceAroundGroup();
};

/// Has no pieces when there is nothing in it for the host.
FlatShape FlattenShape(const CFIShape& node, uint32_t anchor);

/// Ranks the pieces by their shapes' z-order, equal ones in document order: -k..-1 behind the text, 1..n
/// before it. The sign is all that tells the host which side of the text an object is on.
void RankDrawingObjects(std::span<FlatShape* const> shapes);

}  // namespace nq

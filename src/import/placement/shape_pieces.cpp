#include "import/placement/shape_pieces.h"

#include <algorithm>
#include <optional>

namespace nq {
namespace {

/// The document measures a text box to the middle of its border, the host to the outside.
ShapeRect RectWithBorder(const CFIShape& node) {
  if (node.isGroup || !node.IsTextBox() || !node.hasLine) return node.rect;
  const int64_t line = node.lineWidth;
  return ShapeRect::At(node.rect.left - line / 2, node.rect.top - line / 2, node.rect.Width() + line,
                       node.rect.Height() + line);
}

/// What a piece covers on the page. A member turned across covers its height across and its width down,
/// about the same centre, and so it counts towards the group that is aligned by what its members cover.
ShapeRect CoveredRect(const ShapePiece& piece) {
  const ShapeRect& rect = piece.rect;
  if (!piece.node->isMember || !piece.node->isTurnedAcross) return rect;
  const int64_t width = rect.Height();
  const int64_t height = rect.Width();
  return ShapeRect::At((int64_t{rect.left} + rect.right - width) / 2,
                       (int64_t{rect.top} + rect.bottom - height) / 2, width, height);
}

ShapeRect UnionOf(const ShapeRect& a, const ShapeRect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

/// A group that stands in the line cannot do so in the host; wrapping the text around it comes closest.
WrapMode GroupWrapMode(const CFIShape& group, WrapMode given) {
  return group.IsInText() && given == WrapMode::kNone ? WrapMode::kSquare : given;
}

/// What the groups above a node do to it.
struct GroupEffect {
  int64_t dx = 0;
  int64_t dy = 0;
  std::optional<WrapMode> wrapMode;
  bool clearsDistances = false;
};

void CollectPieces(const CFIShape& node, const GroupEffect& effect, std::vector<ShapePiece>& pieces) {
  if (node.isDropped) return;
  const WrapMode given = effect.wrapMode.value_or(node.wrapMode);
  if (node.isGroup) {
    const WrapMode wrapMode = GroupWrapMode(node, given);
    const GroupEffect onMembers{
        effect.dx + node.rect.left - node.childRect.left, effect.dy + node.rect.top - node.childRect.top,
        given == WrapMode::kNone ? wrapMode : effect.wrapMode, wrapMode != WrapMode::kNone};
    for (const auto& member : node.children) CollectPieces(*member, onMembers, pieces);
  } else if (node.IsTextBox() || node.placedObject) {
    ShapePiece& piece = pieces.emplace_back();
    piece.node = &node;
    piece.rect = RectWithBorder(node);
    piece.rect.Offset(effect.dx, effect.dy);
    piece.wrapMode = given;
    if (!effect.clearsDistances) piece.distances = node.distances;
  }
}

}  // namespace

void FlatShape::MovePieces(int64_t dx, int64_t dy) {
  for (ShapePiece& piece : pieces) piece.rect.Offset(dx, dy);
}

void FlatShape::WrapFirstPieceAroundGroup() {
  // A group in the line has no wrap of its own; each of its pieces keeps the text off itself.
  if (!node->isGroup || node->IsInText() || wrapMode == WrapMode::kNone || pieces.empty()) return;
  ShapeRect all = pieces.front().rect;
  for (const ShapePiece& piece : pieces) all = UnionOf(all, piece.rect);
  ShapePiece& first = pieces.front();
  const auto reach = [](int32_t& distance, int64_t groupDistance, int64_t gap) {
    distance = std::max(distance, Saturate<int32_t>(groupDistance + gap));
  };
  reach(first.distances.left, node->distances.left, int64_t{first.rect.left} - all.left);
  reach(first.distances.top, node->distances.top, int64_t{first.rect.top} - all.top);
  reach(first.distances.right, node->distances.right, int64_t{all.right} - first.rect.right);
  reach(first.distances.bottom, node->distances.bottom, int64_t{all.bottom} - first.rect.bottom);
  first.wrapMode = wrapMode;
}

FlatShape FlattenShape(const CFIShape& node, uint32_t anchor) {
  FlatShape shape;
  shape.node = &node;
  shape.anchor = anchor;
  shape.rect = RectWithBorder(node);
  shape.wrapMode = node.isGroup ? GroupWrapMode(node, node.wrapMode) : node.wrapMode;
  CollectPieces(node, {}, shape.pieces);
  if (!shape.pieces.empty()) shape.bounds = CoveredRect(shape.pieces.front());
  for (const ShapePiece& piece : shape.pieces) shape.bounds = UnionOf(shape.bounds, CoveredRect(piece));
  return shape;
}

void RankDrawingObjects(std::span<FlatShape* const> shapes) {
  std::vector<FlatShape*> order(shapes.begin(), shapes.end());
  std::erase_if(order, [](const FlatShape* shape) { return shape->IsInlineFrame(); });
  std::ranges::stable_sort(order, {}, [](const FlatShape* shape) { return shape->node->zOrder; });

  int64_t behind = 0;
  int64_t inFront = 1;
  for (const FlatShape* shape : order) {
    if (shape->node->isBehindText) behind -= std::ssize(shape->pieces);
  }
  for (FlatShape* shape : order) {
    int64_t& next = shape->node->isBehindText ? behind : inFront;
    for (ShapePiece& piece : shape->pieces) piece.rank = Saturate<int32_t>(next++);
  }
}

}  // namespace nq

/*
 * Holds the operations on shape trees that readers and placement share: splitting off text, making
 * members, and settling anchoring, position and scale. A top-level node decides on page anchoring
 * for its whole tree, while members merely follow it.
 */
#include "import/objects/shape_tree.h"

namespace nq {
namespace {

template <typename Relation>
void NormaliseAxis(AxisPosition<Relation>& axis) {
  // An alignment wins over a percentage; with neither, the axis counts as an offset.
  if (axis.align) {
    axis.percent.reset();
  } else if (!axis.percent) {
    axis.align = ShapeAlignment::kOffset;
  }
}

}  // namespace

std::shared_ptr<CFIShape> TakeTextOverObject(CFIShape& node) {
  if (!node.textBoxXml) return nullptr;
  // Copied before the reset, so that the text passes to the copy and the original keeps the
  // object.
  auto text = std::make_shared<CFIShape>(node);
  node.textBoxXml.reset();
  text->placedObject.reset();
  text->vmlShapeType = VmlShapeType::kNone;
  text->fillColor.reset();
  text->hasFill = text->hasLine = false;
  return text;
}

std::shared_ptr<CFIShape> MakeMemberShape(const CFIShape& group) {
  auto member = std::make_shared<CFIShape>();
  member->isMember = true;
  member->story = group.story;
  member->isPageAnchored = group.isPageAnchored;
  return member;
}

void SetVerticalRelativeFrom(CFIShape& node, VerticalRelation relation) {
  node.vertical.relativeFrom = relation;
  // For a member the relation is recorded, but its anchoring is left to the top-level node.
  if (!node.story.inHeaderFooter || node.isMember) return;
  const bool isPageAnchored = relation != VerticalRelation::kParagraph && relation != VerticalRelation::kLine;
  ForEachShape(node, [&](CFIShape& shape) { shape.isPageAnchored = isPageAnchored; });
}

void NormalisePosition(CFIShape& node) {
  NormaliseAxis(node.horizontal);
  NormaliseAxis(node.vertical);
}

void ScaleGroupChildren(CFIShape& group, int32_t xNum, int32_t xDen, int32_t yNum, int32_t yDen) {
  const auto scale = [&](ShapeRect& rect) {
    // Edges are scaled rather than sizes, so members that touch still touch after rounding. By
    // 1/2, a span from 200 to 600 becomes 100 to 300.
    rect = {ScaleLength(rect.left, xNum, xDen), ScaleLength(rect.top, yNum, yDen),
            ScaleLength(rect.right, xNum, xDen), ScaleLength(rect.bottom, yNum, yDen)};
  };
  ForEachShape(group, [&](CFIShape& shape) {
    scale(shape.childRect);
    // The group's own rectangle is in the coordinates outside it and stays as it is.
    if (&shape != &group) scale(shape.rect);
  });
}

void MoveTallHeaderObjectToLayer(CFIShape& node, int32_t pageHeight) {
  if (node.isDropped || !node.story.inHeaderFooter || node.isMember) return;
  // On a page 16838 high the limit is 8419: a low object counts as tall too when its bottom lies
  // at 8420.
  const bool isTall = node.rect.bottom > pageHeight / 2 || node.rect.Height() > pageHeight / 2;
  if (isTall) ForEachShape(node, [](CFIShape& shape) { shape.isPageAnchored = true; });
  // Also reached by a node that is not tall but was page-anchored earlier.
  if (node.isPageAnchored) node.wrapMode = WrapMode::kNone;
}

}  // namespace nq

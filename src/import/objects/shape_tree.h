// The tree of the drawing objects that float in a story: pictures, shapes and text boxes, and groups of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/color.h"
#include "core/sides.h"
#include "hostdoc/block/tblock.h"
#include "import/objects/object.h"
#include "import/objects/shape_position.h"
#include "import/sax/element.h"

namespace nq {

struct CDocData;

/// The numbers of `o:spt`; any other number below 203 may occur as well.
enum class VmlShapeType : uint32_t {
  kNone = 0,
  kRectangle = 1,
  kRoundRectangle = 2,
  kEllipse = 3,
  kTextSimple = 24,
  kPictureFrame = 75,
  kTextBox = 202,
};

/// The story that an object stands in.
struct ShapeStory {
  bool inHeaderFooter = false;  // directly, not in a text box there
  size_t sectionIndex = 0;
};

/// One object. Lengths are twips.
struct CFIShape {
  static constexpr int32_t kOpaque = 0x10000;
  static constexpr Sides<int32_t> kDefaultInsets{144, 72, 144, 72};

  VmlShapeType vmlShapeType = VmlShapeType::kNone;
  uint32_t nameId = 0;  // in the document's string pool; 0 for none

  /// What the host is given for the node, unless it is a group or a text box.
  std::shared_ptr<CFObj> placedObject;

  /// A text box's `w:txbxContent` until its story has been read, and the story from then on.
  std::optional<Element> textBoxXml;
  /// Holds `textBoxXml` where that was written for the text of a shape rather than found in the part.
  std::shared_ptr<const ParsedPart> textBoxPart;
  TBlockList textBlocks;
  std::shared_ptr<CDocData> docData;

  /// A group's members in document order, and the rectangle of their coordinates.
  std::vector<std::shared_ptr<CFIShape>> children;
  ShapeRect childRect;

  /// For a member, in the coordinates of its group's `childRect`.
  ShapeRect rect;
  AxisPosition<HorizontalRelation> horizontal{HorizontalRelation::kColumn, {}, {}};
  AxisPosition<VerticalRelation> vertical{VerticalRelation::kParagraph, {}, {}};
  RelativeSize relativeWidth;
  RelativeSize relativeHeight;
  WrapMode wrapMode = WrapMode::kNone;
  Sides<int32_t> distances{180, 0, 180, 0};  // from the surrounding text
  uint32_t zOrder = 0;                       // larger is nearer the reader

  Sides<int32_t> insets = kDefaultInsets;
  std::optional<Color> fillColor;
  int32_t opacity = kOpaque;
  int32_t lineWidth = 15;

  ShapeStory story;

  bool isGroup = false;
  bool isMember = false;
  bool isInline = false;
  bool isAtAnchorCharacter = false;  // a VML shape that behaves as an inline one
  bool isPageAnchored = false;       // belongs to the header layer of its section, not to the header's text
  bool isDropped = false;
  bool isInTable = false;
  bool layoutInCell = false;
  bool isBehindText = false;
  bool hasLine = true;
  bool hasFill = true;
  bool fitsText = false;        // a text box that takes the height of its text, whatever height it was given
  bool isTurnedAcross = false;  // a member turned by about a quarter: it covers its height across the page

  bool IsInText() const { return isInline || isAtAnchorCharacter; }
  bool IsTextBox() const { return !textBlocks.empty(); }
  /// A text box that stands in the text like a character. At top level its anchor is a marker in the text.
  bool IsKeptTextFrame() const { return IsTextBox() && IsInText(); }

  /// Whether the shape is a text frame to the host even when it has no text.
  bool IsTextShape() const {
    return vmlShapeType == VmlShapeType::kRectangle || vmlShapeType == VmlShapeType::kTextSimple ||
           vmlShapeType == VmlShapeType::kTextBox;
  }
};

/// Calls `visit` for the node and then for all below it, in document order.
template <typename Visit>
void ForEachShape(CFIShape& node, const Visit& visit) {
  visit(node);
  for (const auto& member : node.children) ForEachShape(*member, visit);
}

/// The text of a picture or a drawn shape, which the host's objects of those kinds cannot hold, moved into a
/// node of its own: a text box of the same place and size, without fill or border, to lie over the object.
/// Null when the node has no text.
std::shared_ptr<CFIShape> TakeTextOverObject(CFIShape& node);

/// A node for a member of `group`. It joins the group's children only once it is known to be kept.
std::shared_ptr<CFIShape> MakeMemberShape(const CFIShape& group);

/// In a header or footer, an object that is not placed against its paragraph or line becomes page-anchored.
void SetVerticalRelativeFrom(CFIShape& node, VerticalRelation relation);

/// Leaves each axis with either an alignment or a percentage.
void NormalisePosition(CFIShape& node);

/// Scales the child rectangle and all members, at every depth, by the given fractions.
void ScaleGroupChildren(CFIShape& group, int32_t xNum, int32_t xDen, int32_t yNum, int32_t yDen);

/// The host lets a header grow around the objects in its text, so a top-level node that would take more than
/// half the page moves to the header layer, below the header's or footer's top by as much as it stood below
/// its paragraph; and text never flows around the header layer.
void MoveTallHeaderObjectToLayer(CFIShape& node, int32_t pageHeight);

}  // namespace nq

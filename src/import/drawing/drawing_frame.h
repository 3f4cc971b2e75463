// A DrawingML object while it is being read: its node, its object record and its model.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/string_pool.h"
#include "import/objects/shape_tree.h"
#include "import/ooxml/frame.h"

namespace nq {

struct DrawingFrame {
  std::shared_ptr<CFIShape> node;
  std::shared_ptr<CFObj> object = std::make_shared<CFObj>();
  std::u16string hyperlinkId;

  // One of these, once the content has been read.
  std::unique_ptr<ooxml::CT_Picture> picture;
  std::unique_ptr<ooxml::CT_WordprocessingShape> shape;
  std::unique_ptr<ooxml::CT_WordprocessingGroup> group;
  std::unique_ptr<ooxml::CT_WordprocessingCanvas> canvas;

  std::vector<DrawingFrame> members;

  bool IsTextFrame() const { return object->hostKind == HostObjectKind::kTextFrame; }

  /// That of a picture or a shape; null when it has none.
  ooxml::CT_Transform2D* Transform();

  /// Sets the node's rectangle and the object's size.
  void SetBounds(ooxml::CT_Point2D offset, ooxml::CT_PositiveSize2D extent);

  /// Takes id, name and link, unless an id was given before. A name may also mark the node as dropped.
  void ApplyIdentity(const ooxml::CT_NonVisualDrawingProps& properties, CStringPool& names);
  void ApplyLocks(const std::optional<ooxml::Locking>& locks);
};

void ApplyInlineToShape(const ooxml::CT_Inline& source, DrawingFrame& frame, CStringPool& names);
void ApplyAnchorToShape(const ooxml::CT_Anchor& anchor, DrawingFrame& frame, CStringPool& names);

/// A length of DrawingML as a length of the drawing tree.
inline int32_t ToTwips(int64_t emu) { return Saturate<int32_t>(EmuToTwips(emu)); }

}  // namespace nq

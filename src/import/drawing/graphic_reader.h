// Reads a DrawingML picture, shape, group or canvas into its frame. Nothing here touches the story's text.
#pragma once

#include "import/drawing/drawing_context.h"
#include "import/drawing/drawing_frame.h"

namespace nq {

/// Each reader leaves the frame's node dropped when the object is not to be imported.
class GraphicReader {
 public:
  explicit GraphicReader(DrawingContext& context) : context_(context) {}

  void ReadPicture(const Element& element, DrawingFrame& frame);
  void ReadShape(const Element& element, DrawingFrame& frame);

  /// The members come out in the coordinates of whatever holds the group, with inner groups dissolved.
  void ReadGroup(const Element& element, DrawingFrame& frame);
  void ReadCanvas(const Element& element, DrawingFrame& frame);

 private:
  void ReadPictureNonVisual(const Element& element, DrawingFrame& frame);
  void LoadBlip(const ooxml::CT_Blip& blip, CFObj& object);

  void ReadShapeChild(const Element& child, DrawingFrame& frame);
  void ResolveShape(DrawingFrame& frame);

  void ReadGroupProperty(const Element& child, ooxml::CT_WordprocessingGroup& group);
  void ReadCanvasProperty(const Element& child, DrawingFrame& frame);

  /// `groupName` is what a group is called inside this container. False for an element that is no member.
  bool ReadMember(const Element& element, El groupName, DrawingFrame& container);

  DrawingContext& context_;
};

}  // namespace nq

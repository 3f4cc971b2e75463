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
  /// A group in DrawingML's own vocabulary, such as a locked canvas, read as the groups above are.
  void ReadDrawingGroup(const Element& element, DrawingFrame& frame);

 private:
  using Read = void (GraphicReader::*)(const Element&, DrawingFrame&);

  void ReadDrawingPicture(const Element& element, DrawingFrame& frame);
  /// `vocabulary` is that of the picture's children.
  void ReadPictureIn(Ns vocabulary, const Element& element, DrawingFrame& frame);
  void ReadPictureNonVisual(Ns vocabulary, const Element& element, DrawingFrame& frame);
  void LoadBlip(const ooxml::CT_Blip& blip, CFObj& object);

  void ReadDrawingShape(const Element& element, DrawingFrame& frame);
  void ReadShapeText(const Element& body, DrawingFrame& frame);
  void ReadShapeChild(const Element& child, El name, DrawingFrame& frame);
  void ResolveShape(DrawingFrame& frame);

  void ReadGroupProperty(const Element& child, El name, ooxml::CT_WordprocessingGroup& group);
  void ResolveGroup(DrawingFrame& frame);
  void ReadCanvasProperty(const Element& child, DrawingFrame& frame);

  /// `groupName` is what a group is called inside this container. False for an element that is no member.
  bool ReadMember(const Element& element, El groupName, DrawingFrame& container);
  bool ReadDrawingMember(const Element& element, DrawingFrame& container);
  /// Reads the member with `read` and keeps it, or the members of a group in its place, unless it is dropped.
  bool AddMember(Read read, const Element& element, DrawingFrame& container);

  DrawingContext& context_;
};

}  // namespace nq

// Reads `w:drawing` and decides what of it reaches the host, and as how many objects.
#pragma once

#include "import/drawing/drawing_context.h"
#include "import/drawing/drawing_frame.h"
#include "import/drawing/graphic_reader.h"
#include "import/drawing/ole_pairing.h"

namespace nq {

class DrawingReader {
 public:
  explicit DrawingReader(DrawingContext& context) : context_(context), graphics_(context) {}

  void ReadDrawing(const Element& drawing);

  /// Reads the `w:objectEmbed` that makes one of the story's drawings an OLE object.
  void ReadObjectEmbed(const Element& embed);

 private:
  void ReadGraphicData(const Element& data, DrawingFrame& frame);

  void EndPicture(DrawingFrame& frame);
  void EndShape(DrawingFrame& frame);
  void EndGroup(DrawingFrame& group);
  void EndCanvas(DrawingFrame& canvas);

  /// Puts a top-level frame into the text, or anchors it there.
  void EmitFrameObject(DrawingFrame& frame);
  /// Makes the frame's object the one that its node hands to the host.
  void PlaceObject(DrawingFrame& frame);

  /// Empty for a floating object, which the host cannot link.
  std::u16string LinkTarget(const DrawingFrame& frame) const;

  DrawingContext& context_;
  GraphicReader graphics_;
  OlePairing oleObjects_;
};

}  // namespace nq

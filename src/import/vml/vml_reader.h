// Reads the VML in `w:pict` and `w:object`. Of it the host can show pictures, OLE objects and text boxes.
#pragma once

#include <memory>
#include <vector>

#include "import/drawing/drawing_context.h"
#include "import/drawing/ole_pairing.h"
#include "import/vml/vml_shape.h"

namespace nq {

class VmlReader {
 public:
  VmlReader(DrawingContext& context, VmlShapeTypes& shapeTypes, bool writtenByThisFilter);

  /// The natural size, in twips, of the picture in the next shape.
  void SetPendingObjectSize(int32_t width, int32_t height);

  /// Reads a shape, a group, a text box or a shape type; passes over any other element.
  void ReadPictContent(const Element& element);
  void ReadOleObject(const Element& element);

  /// Hands over the shapes that have been read since the last call.
  void EndObject();

 private:
  using Node = std::shared_ptr<CFIShape>;

  /// Null for an element that gives no node. `group` is null at top level.
  Node ReadVmlElement(const Element& element, const CFIShape* group);
  VmlShape BeginShape(const CFIShape* group) const;
  void ReadFrameAttributes(const Element& element, VmlShape& shape) const;
  Node FinishVmlShape(VmlShape& shape) const;

  Node ReadShape(const Element& element, const CFIShape* group, VmlShapeType type);
  Node ReadGroup(const Element& element, const CFIShape* group);
  Node ReadLoneTextBox(const Element& element);
  void ReadShapeType(const Element& element);

  void ReadVmlShapeChild(const Element& child, VmlShape& shape);
  void ReadTextBox(const Element& textBox, VmlShape& shape) const;
  void ReadVmlImageData(const Element& imageData, CFIShape& node);

  DrawingContext& context_;
  VmlShapeTypes& shapeTypes_;
  VmlPropertyReader properties_;
  bool writtenByThisFilter_;

  OlePairing oleObjects_;
  std::vector<Node> shapes_;  // the top-level ones of the present `w:pict` or `w:object`
  int32_t pendingWidth_ = 0;
  int32_t pendingHeight_ = 0;
};

}  // namespace nq

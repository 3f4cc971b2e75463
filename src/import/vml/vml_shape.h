// A VML shape while it is being read, and what its attributes do to it.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "core/string_pool.h"
#include "core/text.h"
#include "import/objects/shape_tree.h"
#include "import/sax/element.h"
#include "platform/display.h"

namespace nq {

struct VmlShape {
  static constexpr int32_t kDefaultCoordSize = 1000;

  std::shared_ptr<CFIShape> node;

  /// From the style. Twips, or for a member the coordinates of its group.
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;

  /// The coordinates of a group's members.
  std::array<int32_t, 2> coordOrigin{};
  std::array<int32_t, 2> coordSize{kDefaultCoordSize, kDefaultCoordSize};

  bool flowsWithText = false;  // a top-level `v:shape` whose style names no position
  bool hasWrap = false;

  /// A shape type holds its text box in a part of its own, since it serves the shapes of every part.
  std::shared_ptr<const ParsedPart> textBoxPart;
  bool hasTypeTextBox = false;  // a `v:textbox` of the shape's own replaces it
};

/// The `v:shapetype` elements by their id. They hold for the rest of the document; the first of an id wins.
using VmlShapeTypes = TextMap<VmlShape>;

class VmlPropertyReader {
 public:
  VmlPropertyReader(const VmlShapeTypes& shapeTypes, CStringPool& names)
      : shapeTypes_(shapeTypes), names_(names) {}

  /// In document order: `type` overwrites what stands before it.
  void ReadShapeAttributes(const Element& element, VmlShape& shape) const;
  void ReadTextBoxAttributes(const Element& textBox, VmlShape& shape) const;
  void ReadFill(const Element& fill, VmlShape& shape) const;
  void ReadWrap(const Element& wrap, VmlShape& shape) const;

 private:
  void ReadVmlCommonAttribute(const Attribute& attribute, VmlShape& shape) const;
  void ReadVmlShapeAttribute(const Attribute& attribute, CFIShape& node) const;
  void ApplyVmlShapeType(std::u16string_view reference, VmlShape& shape) const;
  void SetName(std::u16string_view name, CFIShape& node) const;

  const VmlShapeTypes& shapeTypes_;
  CStringPool& names_;
  platform::Resolution dpi_ = platform::GetScreenDpi();
};

}  // namespace nq

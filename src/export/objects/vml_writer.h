// Text boxes and OLE objects as VML.
#pragma once

#include <cstdint>
#include <set>
#include <utility>

#include "core/color.h"
#include "core/sides.h"
#include "export/objects/export_object.h"
#include "export/objects/z_order.h"
#include "xml/tree.h"

namespace nq::exp {

/// In twips.
struct TextBoxLook {
  Sides<int16_t> insets;
  uint16_t borderWidth = 0;
  Color fill = Color::kNoBackground;
};

class VmlWriter {
 public:
  explicit VmlWriter(ZOrder& zOrder) : zOrder_(zOrder) {}

  /// Returns the empty w:txbxContent.
  xml::Node WriteVmlTextBox(const ExportObject& object, const TextBoxLook& look, const CDoxPackagePart& part,
                            xml::Node run);

  /// `part` is the one that holds `run`.
  void WriteOleObjectRun(const ExportObject& object, const ExportOleObject& ole, const CDoxPackagePart& part,
                         xml::Node run);

  /// A grey box that tells the reader that an object stood here.
  void WriteOleFallbackTextBox(const ExportObject& object, const CDoxPackagePart& part, xml::Node run);

 private:
  int64_t NextZIndex(const ExportObject& object, bool isTextBox);

  ZOrder& zOrder_;
  // A shape names its type by a reference that is local to its part.
  std::set<std::pair<const CDoxPackagePart*, int>> typesInParts_;
};

}  // namespace nq::exp

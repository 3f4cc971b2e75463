// The DrawingML that the import left with a drawing control: one shape, group or canvas.
#pragma once

#include <cstdint>
#include <optional>

#include "core/bytes.h"
#include "xml/tree.h"

namespace nq::exp {

/// What a stored drawing says about its place, in EMU.
struct StoredGeometry {
  int64_t x = 0;
  int64_t y = 0;
  std::optional<int64_t> cx;
  std::optional<int64_t> cy;
  int64_t lineWidth = 0;  // of a canvas's outline
};

class StoredDrawing {
 public:
  /// Nothing when `xml` is malformed or holds something else.
  static std::optional<StoredDrawing> LoadStoredDrawingXml(ByteView xml);

  /// The wsp, wgp or wpc element.
  xml::Node Object() const { return tree_.Root().FirstChild(); }

  /// Where Word 2010 has that element: Ns::wps, Ns::wpg or Ns::wpc.
  Ns WordNamespace() const;

  StoredGeometry Geometry() const;

  /// The stored size of a shape is the host's in finer units, unless the host gave the shape another one:
  /// then the shape takes the host's.
  void FitShapeTo(int64_t widthInTwips, int64_t heightInTwips);

 private:
  explicit StoredDrawing(CDoxDomTree tree) : tree_(std::move(tree)) {}

  CDoxDomTree tree_;
};

}  // namespace nq::exp

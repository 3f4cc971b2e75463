// What an export knows before it writes anything: the host's document and parameters, with defaults filled
// in.
#pragma once

#include <cstdint>
#include <optional>

#include "core/bytes.h"
#include "core/sides.h"
#include "hostdoc/format/document_view.h"
#include "hostdoc/params/host_parameters.h"
#include "package/uri.h"
#include "protection/protection.h"

namespace nq::exp {

/// In twips.
struct PageGeometry {
  uint32_t width = 12240;
  uint32_t height = 15840;
  Sides<int16_t> margins{1800, 1440, 1800, 1440};

  /// This page with the values that are given: a size other than 0, a margin that is not negative.
  PageGeometry With(uint32_t newWidth, uint32_t newHeight, const Sides<int16_t>& newMargins) const;
  /// This page without a pair of margins that leaves no room for text.
  PageGeometry Fitted() const;

  int32_t TextWidth() const;
};

/// Borrows from the host's document and must not outlive it.
struct DocumentSetup {
  ExportParameters parameters;  // title, core and custom properties, page colour, window, device context
  ExportProtection protection;
  HostDocumentView document;
  PageGeometry page;
  Color background = Color::kNoBackground;  // or a plain colour
  Uri location;                             // the document's folder, which may be unusable
  uint32_t defaultTabStop = 1134;

  /// With the styles and their strings. An empty record stands in for one that is not valid.
  const CDocData& DocData() const;
};

/// What the parameters leave open is taken from the document.
DocumentSetup ReadDocumentSetup(ByteView image, ExportParameters parameters);

}  // namespace nq::exp

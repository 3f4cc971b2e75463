/*
 * Gathers what an export needs before it writes: protection from the parameters, the host's
 * document from its image, and then page, background, title and folder, for which the parameters
 * come first and the document fills the gaps. ReadDocumentSetup drives it all, and the document
 * must be read before DocData can supply any values.
 */
#include "export/model/document_setup.h"

#include <algorithm>
#include <utility>

#include "core/numbers.h"

namespace nq::exp {
namespace {

/// The host writes its default tab stops into every paragraph, so a format without any wants none.
bool RefusesDefaultTabStops(const HostTextBlock& block) {
  // Only the first stop is looked at: a format counts as having none when that one is unused and
  // is not a right-margin stop.
  const auto hasNoTabStop = [](const HostParaFormatEx& format) {
    const HostTabStop& stop = format.tabs.front();
    return stop.position == HostTabStop::kUnused && stop.kind != HostTabKind::kRightMargin;
  };
  return block.paraFormats.size() >= 2 &&
         std::any_of(block.paraFormats.begin(), block.paraFormats.end(), hasNoTabStop);
}

}  // namespace

PageGeometry PageGeometry::With(uint32_t newWidth, uint32_t newHeight,
                                const Sides<int16_t>& newMargins) const {
  const auto margin = [](int16_t given, int16_t old) { return given < 0 ? old : given; };
  return {newWidth == 0 ? width : newWidth,
          newHeight == 0 ? height : newHeight,
          {margin(newMargins.left, margins.left), margin(newMargins.top, margins.top),
           margin(newMargins.right, margins.right), margin(newMargins.bottom, margins.bottom)}};
}

PageGeometry PageGeometry::Fitted() const {
  PageGeometry page = *this;
  // The sum is compared in 64 bits and signed. A width of 3600 with margins of 1800 and 1800
  // leaves nothing, so both become 0; a width of 3601 keeps them.
  if (int64_t{width} <= margins.left + margins.right) page.margins.left = page.margins.right = 0;
  if (int64_t{height} <= margins.top + margins.bottom) page.margins.top = page.margins.bottom = 0;
  return page;
}

int32_t PageGeometry::TextWidth() const {
  return Saturate<int32_t>(int64_t{width} - margins.left - margins.right);
}

const CDocData& DocumentSetup::DocData() const {
  static const CDocData kEmpty;
  return document.docData ? *document.docData : kEmpty;
}

DocumentSetup ReadDocumentSetup(ByteView image, ExportParameters parameters) {
  DocumentSetup setup;
  setup.parameters = std::move(parameters);
  ExportParameters& given = setup.parameters;
  setup.protection =
      SetupExportProtection(Flags<ProtectionFlag>::FromBits(given.protectionFlags), given.password);
  setup.document = HostDocumentView::Read(image);
  if (RefusesDefaultTabStops(*setup.document.blocks.Front())) setup.defaultTabStop = 0;

  const CDocData& data = setup.DocData();
  // Later calls win, so the parameters override the document, which overrides the defaults. Fitted
  // comes last because only the final mix of size and margins shows whether text has room.
  setup.page = setup.page.With(data.pageWidth, data.pageHeight, data.margins)
                   .With(given.pageWidth, given.pageHeight, given.margins)
                   .Fitted();
  setup.background = given.background.value_or(PageBackground(data.background));
  if (!given.title && !data.title.empty()) given.title = data.title;
  setup.location =
      ParseUri(given.documentLocation.empty() ? data.path : given.documentLocation, UriForm::kFolder);
  return setup;
}

}  // namespace nq::exp

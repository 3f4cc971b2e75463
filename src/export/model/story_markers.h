// Turns the range records of a story into markers.
#pragma once

#include <vector>

#include "export/model/document_ids.h"
#include "export/model/range_marker.h"
#include "export/model/toc_fields.h"
#include "hostdoc/format/block_view.h"
#include "hostdoc/format/doc_data.h"

namespace nq::exp {

struct StoryMarkers {
  std::vector<RangeMarker> markers;
  TocTargets tocTargets;
};

/// `docData` is null for a header or footer. `tocStyleOf` is empty for all but the main text, which alone can
/// have a table of contents.
StoryMarkers PrepareStoryMarkers(const HostBlockChain& story, const CDocData* docData,
                                 const TocStyleLookup& tocStyleOf, DocumentIds& ids);

}  // namespace nq::exp

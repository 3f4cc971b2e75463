// Walks the host document before any story is written and turns every object into an ExportObject.
#pragma once

#include <vector>

#include "export/model/document_setup.h"
#include "export/model/export_sections.h"
#include "export/objects/export_object.h"

namespace nq::exp {

struct CollectedObjects {
  StoryObjectLists mainText;                              // the document frame is its last anchored object
  std::vector<PerSlot<StoryObjectLists>> headersFooters;  // by section
};

/// Parts and names are numbered in this order: document frame, headers and footers, main text. The result
/// borrows from `setup`.
CollectedObjects WriteAllObjectParts(const DocumentSetup& setup, const ExportSections& sections,
                                     CDoxPackage& package, ObjectNames& names);

}  // namespace nq::exp

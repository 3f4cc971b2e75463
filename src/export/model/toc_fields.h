// A table of contents as Word has it: a content control around a TOC field, with a PAGEREF field in each
// entry.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "export/model/document_ids.h"
#include "export/model/range_marker.h"
#include "hostdoc/format/block_view.h"
#include "hostdoc/format/builtin_styles.h"

namespace nq::exp {

/// The bookmarks that entries point to, which have another name in the package than in the host.
class TocTargets {
 public:
  /// False for a name that is not of the host's form, or that is there already.
  bool Add(std::u16string_view hostName);
  /// The package's name for one of these bookmarks; any other name as it is.
  std::u16string AnchorOf(std::u16string_view hostName) const;

 private:
  std::set<std::u16string, std::less<>> hostNames_;
};

/// What a paragraph style, given by its number, means in a table of contents.
using TocStyleLookup = std::function<std::optional<HostTocStyle>(uint16_t)>;

/// Adds the ranges of all tables of contents of the story.
void PrepareTocFields(const HostBlockChain& story, const TocTargets& targets,
                      const TocStyleLookup& tocStyleOf, DocumentIds& ids, std::vector<MarkedRange>& ranges);

}  // namespace nq::exp

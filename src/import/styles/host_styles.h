// Handing the paragraph and character styles to the host.
#pragma once

#include <unordered_set>

#include "hostdoc/format/doc_data.h"
#include "import/styles/numbering.h"
#include "import/styles/style_sheet.h"

namespace nq {

struct DocumentSettings;

/// Keeps the style records of the main document data.
class HostStyles {
 public:
  explicit HostStyles(CDocData& data) : data_(data) {}

  void ApplyStylesToHost(const StyleSheet& sheet, const Numbering& numbering, FontList& fonts,
                         const Theme& theme, const DocumentSettings& settings);

  /// The host rebuilds a table of contents from its styles, so each of them takes the tab stops of its first
  /// paragraph in the main story. Does nothing for other styles and later paragraphs.
  void AdoptTocTabStops(const ImportedStyle& style, const HostParaFormatEx& paragraph);

 private:
  CDocData& data_;
  std::unordered_set<StyleIndex> adopted_;
};

}  // namespace nq

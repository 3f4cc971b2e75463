// A paragraph format as the host's record.
#pragma once

#include <cstdint>
#include <optional>

#include "hostdoc/format/paragraph_record.h"
#include "import/format/paragraph_format.h"

namespace nq {

struct DocumentSettings;

/// Where a paragraph stands, which decides its tab stops and its automatic spacing.
struct ParagraphContext {
  int32_t textWidth = 0;        // twips
  bool unequalColumns = false;  // of the main story's current section
  bool inHeaderOrFooter = false;
  bool inTextBox = false;
  bool inTable = false;
  bool inTocField = false;
  bool hasTocStyle = false;
  bool isStyle = false;         // the format is that of a style, not of a paragraph
  bool opensContainer = false;  // the first paragraph of its story or table cell
  bool closesCell = false;
};

/// `numbering` is present when the paragraph's list level has been converted, whatever came of that.
HostParaFormatEx BuildHostParagraphFormat(const ParagraphFormat& format,
                                          const std::optional<HostParaNumbering>& numbering,
                                          const ParagraphContext& context, const DocumentSettings& settings,
                                          const Theme& theme);

}  // namespace nq

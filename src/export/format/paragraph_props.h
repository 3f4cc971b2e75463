// The children of w:pPr: what a paragraph or a style says differently from its base.
#pragma once

#include <cstdint>

#include "export/format/list_level.h"
#include "hostdoc/format/paragraph_record.h"
#include "xml/tree.h"

namespace nq::exp {

/// Everything from w:keepNext to w:outlineLvl; w:pStyle is the caller's. Without a base every value is
/// written. `textWidth` places the tab stop at the right margin.
void WriteParagraphProps(xml::Node pPr, const HostParaFormatEx& format, ListPlace list,
                         const ExportStyleEntry* base, int64_t textWidth);

/// The format for an empty paragraph that only the package needs: it must not show a list item or break the
/// page.
HostParaFormatEx MakeFillerFormat(HostParaFormatEx format);

/// Adds a w:rPr that gives the paragraph mark this font height.
void WriteParagraphMarkSize(xml::Node pPr, int32_t height);

}  // namespace nq::exp

// The w:pBdr and w:shd of a paragraph or a style.
#pragma once

#include "hostdoc/format/paragraph_record.h"
#include "xml/tree.h"

namespace nq::exp {

// Each adds nothing when the base, which may be null, has the same.
void WriteParagraphBorder(xml::Node pPr, const HostParaFormatEx& format, const HostParaFormatEx* base);
void WriteParagraphShading(xml::Node pPr, const HostParaFormatEx& format, const HostParaFormatEx* base);

}  // namespace nq::exp

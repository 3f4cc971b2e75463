// Begins paragraphs: the host's own, and the empty ones that only the package needs.
#pragma once

#include <cstdint>

#include "export/engine/export_context.h"
#include "export/engine/run_writer.h"
#include "xml/tree.h"

namespace nq::exp {

/// `textWidth` is always that of the section, frame or cell in which the paragraph stands.
class ParagraphWriter {
 public:
  ParagraphWriter(FormatTables& formats, RunWriter& runs) : formats_(formats), runs_(runs) {}

  /// Call once for each paragraph in text order, since it counts list items.
  void LoadParagraph(const HostTextBlock& block, const BlockParagraph& paragraph);

  /// Adds the w:p that the following runs go to. Returns its w:pPr, which still lacks the paragraph mark.
  xml::Node BeginParagraph(xml::Node container, int64_t textWidth);
  /// For a cell that has no text of its own.
  void WriteDefaultParagraph(xml::Node container, int64_t textWidth);
  /// Lets the paragraph that carries a section break look like the one before it.
  void WriteSectionBreakProps(xml::Node pPr, int64_t textWidth);

 private:
  FormatTables& formats_;
  RunWriter& runs_;
  ListCounters listCounters_;
  const HostParaFormatEx* format_ = nullptr;
  const ExportStyleEntry* style_ = nullptr;
  ListPlace list_;
};

}  // namespace nq::exp

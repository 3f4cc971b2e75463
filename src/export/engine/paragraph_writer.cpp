/*
 * Keeps the format, style and list place of the paragraph loaded last and writes them when a
 * paragraph begins. LoadParagraph must run before the other methods, which read that format;
 * filler paragraphs are modelled on it too. The text block has to outlive these calls, because
 * only a pointer to its format is held.
 */
#include "export/engine/paragraph_writer.h"

#include <algorithm>

#include "export/format/paragraph_props.h"

namespace nq::exp {
namespace {

/// The last run stands in for the end of the text.
const BlockRun& RunAtPosition(const HostTextBlock& block, uint32_t position) {
  // End() is the position after the run. With ends 5, 9 and 12, position 5 gives the second run
  // and position 12 the third. The block needs at least one run.
  return *std::partition_point(block.runs.begin(), block.runs.end() - 1,
                               [&](const BlockRun& run) { return run.End() <= position; });
}

}  // namespace

void ParagraphWriter::LoadParagraph(const HostTextBlock& block, const BlockParagraph& paragraph) {
  format_ = &block.FormatOf(paragraph);
  style_ = formats_.styles.ParagraphStyle(paragraph.style);
  // Without this, a plain paragraph would keep the list place of the item before it.
  list_ = {};
  if (!format_->numbering.IsListItem()) return;
  const CharacterValues characters = runs_.CharacterValuesOfRun(RunAtPosition(block, paragraph.first));
  list_ = formats_.lists.ResolveParagraphNumbering(*format_, characters, block.strings, listCounters_);
}

xml::Node ParagraphWriter::BeginParagraph(xml::Node container, int64_t textWidth) {
  const xml::Node paragraph = container.AddWord(El::p);
  const xml::Node pPr = paragraph.AddWord(El::pPr);
  if (style_) pPr.AddWordVal(El::pStyle, style_->id);
  WriteParagraphProps(pPr, *format_, list_, style_, textWidth);
  runs_.BeginParagraph(paragraph, style_);
  return pPr;
}

void ParagraphWriter::WriteDefaultParagraph(xml::Node container, int64_t textWidth) {
  constexpr int32_t kTwelvePointHeight = -240;
  const ExportStyleEntry* style = formats_.styles.DefaultParagraphStyle();
  const xml::Node pPr = container.AddWord(El::p).AddWord(El::pPr);
  WriteParagraphProps(pPr, MakeFillerFormat(*format_), {}, style, textWidth);
  WriteParagraphMarkSize(pPr, style ? style->record->font.height : kTwelvePointHeight);
}

void ParagraphWriter::WriteSectionBreakProps(xml::Node pPr, int64_t textWidth) {
  // The empty list place keeps the break from being numbered as another item.
  WriteParagraphProps(pPr, MakeFillerFormat(*format_), {}, style_, textWidth);
  runs_.WriteParagraphMark(pPr, {});
}

}  // namespace nq::exp

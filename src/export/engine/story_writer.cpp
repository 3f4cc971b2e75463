#include "export/engine/story_writer.h"

#include <utility>

#include "export/engine/story_state.h"
#include "export/engine/table_writer.h"
#include "export/engine/text_walker.h"

namespace nq::exp {
namespace {

/// A paragraph that has been written: its properties, and the block position of its mark.
struct WrittenParagraph {
  xml::Node properties;
  uint32_t last = 0;
};

/// Writes the paragraphs of a block, and what stands around and between them.
class BlockWriter {
 public:
  BlockWriter(HostBlockChain::Block view, StoryState& out)
      : out_(out),
        sections_(out.story.sections ? &out.story.sections->blocks[view->index] : nullptr),
        block_(BuildStoryBlock(out.story.blocks, std::move(view),
                               sections_ ? sections_->ends : std::span<const SectionEnd>())),
        sectionEnds_(block_.sectionEnds),
        text_(block_, out),
        tables_(block_, out.context.ids, out.containers, out.paragraphs, out.markers, out.controls) {}

  void Write() {
    const HostBlockView& view = block_.view;
    out_.runs.BeginBlock(view);
    out_.controls.BeginBlock(block_);
    out_.markers.WriteBlockMarkersUpTo(view.storyOffset);

    for (const BlockParagraph& paragraph : block_.paragraphs) {
      WriteParagraph(paragraph);
      if (&paragraph == &block_.paragraphs.back()) text_.EndFieldUnlessContinued();
      WriteAfterParagraph(paragraph.last);
    }
    tables_.CloseAllTables();
    WriteSectionBreaksUpTo(UINT32_MAX);
    // Like a cell, a story must end in a paragraph.
    if (view.isLast && !block_.tables.empty() && block_.tables.back().Last() > view.Length()) {
      out_.paragraphs.WriteDefaultParagraph(out_.containers.Current(), TextWidth());
    }
  }

 private:
  void WriteParagraph(const BlockParagraph& paragraph) {
    out_.paragraphs.LoadParagraph(block_.view, paragraph);
    tables_.OpenTablesAt(text_.Position());
    while (tables_.NextTableStart() <= paragraph.last) {
      WriteTextBeforeTable(tables_.NextTableStart());
      tables_.OpenTablesAt(text_.Position());
    }
    const xml::Node pPr = BeginParagraph(paragraph.last);
    // The host calculates a cell's formula itself; Word, from a field whose result is what the cell shows.
    const std::optional<std::u16string> formula = tables_.FormulaFilling(paragraph);
    if (formula) out_.fields.OpenField(*formula);
    text_.WriteCharactersBefore(paragraph.last);
    text_.PassParagraphMark();
    if (formula) out_.fields.CloseField();
    if (IsEmptyStoryEndWithoutRun(paragraph)) out_.runs.TakeParagraphStyleLook();
    EndParagraph(pPr);
    lastParagraph_ = {.properties = pPr, .last = paragraph.last};
  }

  /// The host gives the final NUL no run, unless an empty one stands there to give the end of the story its
  /// look, as in a blank header.
  bool IsEmptyStoryEndWithoutRun(const BlockParagraph& paragraph) const {
    return block_.view.isLast && paragraph.first > block_.view.Length() &&
           (block_.runs.empty() || block_.runs.back().first < paragraph.first);
  }

  /// The host lets a table begin in the middle of a paragraph, usually after a line break. In the package the
  /// text before it is a paragraph of its own, whose end replaces that break.
  void WriteTextBeforeTable(uint32_t tableStart) {
    const xml::Node pPr = BeginParagraph(tableStart - 1);
    const bool endsInBreak = block_.view.CharAt(tableStart - 1) == host_char::kLineBreak;
    text_.WriteCharactersBefore(endsInBreak ? tableStart - 1 : tableStart);
    if (endsInBreak) text_.PassParagraphMark();
    EndParagraph(pPr);
  }

  xml::Node BeginParagraph(uint32_t last) {
    const xml::Node pPr = out_.paragraphs.BeginParagraph(out_.containers.Current(), TextWidth());
    out_.markers.WriteBookmarkPointsAt(text_.StoryPosition());
    out_.story.objects.WriteAnchoredObjects(block_.view, last, pPr.Parent(), out_);
    return pPr;
  }

  void EndParagraph(xml::Node pPr) {
    out_.runs.FlushText();
    out_.runs.WriteParagraphMark(pPr, out_.runs.CurrentRevision());
    out_.controls.EndRunContentControl();
  }

  void WriteAfterParagraph(uint32_t last) {
    out_.controls.EndBlockContentControl(last);
    tables_.CloseCellsAt(last);
    WriteSectionBreaksUpTo(last);
    out_.markers.WriteBlockMarkersUpTo(text_.StoryPosition());
  }

  void WriteSectionBreaksUpTo(uint32_t last) {
    for (; !sectionEnds_.empty() && sectionEnds_.front().last <= last;
         sectionEnds_ = sectionEnds_.subspan(1)) {
      const size_t section = sectionEnds_.front().section;
      const xml::Node pPr = TakeSectionBreakParagraph(sectionEnds_.front().last);
      WriteSectionProperties(pPr, out_.story.sections->list[section], out_.story.headerRelations[section]);
      // A table of contents that ends with its section ends before the break, and its wrapper with it.
      out_.markers.WriteFieldCharactersUpTo(text_.StoryPosition(), pPr.Parent());
    }
  }

  /// The paragraph that ends a section carries the break itself, as in Word, where the break is its mark.
  /// One that ended in a cell or in a control that is closed now leaves the break a paragraph of its own.
  xml::Node TakeSectionBreakParagraph(uint32_t sectionLast) {
    const WrittenParagraph last = std::exchange(lastParagraph_, {});
    const xml::Node container = out_.containers.Current();
    if (last.properties && last.last == sectionLast && last.properties.Parent().Parent() == container &&
        out_.containers.CurrentKind() != Container::kCell) {
      return last.properties;
    }
    // Inside an open control, so that the text after the break stays after it.
    const xml::Node pPr = container.AddWord(El::p).AddWord(El::pPr);
    if (out_.containers.CurrentKind() == Container::kStory) {
      out_.paragraphs.WriteSectionBreakProps(pPr, TextWidth());
    }
    return pPr;
  }

  int64_t TextWidth() const {
    if (const std::optional<int64_t> width = tables_.CellTextWidth()) return *width;
    if (!sections_) return out_.story.textWidth;
    const size_t section = sectionEnds_.empty() ? sections_->rest : sectionEnds_.front().section;
    return out_.story.sections->list[section].page.TextWidth();
  }

  StoryState& out_;
  const BlockSections* sections_;
  StoryBlock block_;
  std::span<const SectionEnd> sectionEnds_;  // those still to come
  WrittenParagraph lastParagraph_;           // the one just written
  TextWalker text_;
  TableWriter tables_;
};

}  // namespace

void WriteStoryBody(const Story& story, ExportContext& context, xml::Node container) {
  StoryState out(story, context, container);
  // What lasts from block to block, such as a tracked change that goes on, may still point into the block
  // before; that one stays readable until the next is written.
  HostBlockChain::Block previous;
  for (size_t index = 0; index < story.blocks.Count(); ++index) {
    HostBlockChain::Block view = story.blocks.At(index);
    BlockWriter(view, out).Write();
    previous = std::move(view);
    // Markers left at the story's end go into the paragraph that the runs went into last.
    if (story.blockWritten) story.blockWritten(out.containers.FirstUnfinished(out.runs.HeldContainer()));
  }
  out.markers.WriteRemainingMarkers();
}

}  // namespace nq::exp

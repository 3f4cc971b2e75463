// The one way into a story's text: characters go in, and runs and paragraphs take the current formats.
#pragma once

#include <cstdint>
#include <string_view>

#include "hostdoc/story/block_builder.h"
#include "import/engine/story_context.h"
#include "import/format/font_selector.h"
#include "import/format/paragraph_format.h"

namespace nq {

/// The tracked changes that text is part of. Each is of the kind kNone where there is none.
struct RunRevisions {
  HostRevisionRecord insertion;
  HostRevisionRecord deletion;

  HostRevisionRecord& OfKind(HostRevisionKind kind) {
    return kind == HostRevisionKind::kInsertion ? insertion : deletion;
  }
};

class StoryWriter {
 public:
  StoryWriter(DocumentContext& document, const StoryPlace& place);
  StoryWriter(const StoryWriter&) = delete;
  StoryWriter& operator=(const StoryWriter&) = delete;

  /// Must be called before anything is written.
  void Connect(TableHandler& tables, FieldHandler& fields);
  TableHandler& Tables() const { return *tables_; }
  FieldHandler& Fields() const { return *fields_; }

  // Where the story is.

  DocumentContext& Document() const { return document_; }
  const StoryPlace& Place() const { return place_; }
  const SectionRecord& Section() const { return document_.sections[place_.section]; }
  /// The width in twips that a line has outside tables.
  int32_t ComputeTextWidth() const;
  bool InTable() const { return tables_->InTable(); }
  bool IsLastParagraphOfCell() const {
    return InTable() && tables_->IsLastParagraphOfCell(paragraphOrdinal_);
  }
  /// Whether nothing has been written since the last paragraph mark.
  bool IsParagraphEmpty() const { return builder_.Length() == builder_.Paragraphs().End(); }
  /// Whether the story ends in an empty paragraph, whose mark the host shows in the look of the run there.
  bool IsFinalParagraphEmpty() const { return finalParagraphIsOpen_ && IsParagraphEmpty(); }

  // What is in force.

  CBlockBuilder& Builder() { return builder_; }
  Formats& CurrentFormats() { return formats_; }
  RunRevisions& CurrentRevisions() { return revisions_; }
  /// Of the paragraph that is being written.
  HostParaFormatEx& HostParagraphFormat() { return hostParagraph_; }
  FontId CurrentFont() const { return font_.font; }
  /// Chooses the font anew after the run format has changed.
  void SelectFont() { SelectFontFor(kNeutralChar); }

  // Text. Each call ends with a flush.

  /// False in hidden text, and where an open field takes none.
  bool CanInsertText() { return !formats_.run.flags.Has(CharFlag::kVanish) && fields_->AcceptsContent(); }
  /// For a mark that stands between runs, which the format of the run before does not hide.
  bool CanInsertMark() { return fields_->AcceptsContent(); }
  /// Does nothing unless text can be inserted. Characters that mean something to the host are left out.
  void InsertText(std::u16string_view text);
  /// The same in a format of its own.
  void InsertText(std::u16string_view text, const CharFormat& format);
  void InsertSymbol(const SymbolRun& symbol);
  /// Any character, whether or not text can be inserted.
  void AppendChar(char16_t character);
  /// Keeps the place of an object whose record is made when the story is finished.
  void AppendFieldMarker() { AppendChar(host_char::kPlaceholder); }

  /// Gives the characters that no run covers yet the current format, field and revisions.
  void FlushRun(FlushMode mode = FlushMode::kNormal);

  // Paragraphs, sections and the story's end.

  void BeginParagraph(uint32_t ordinal);
  void EndParagraph();
  /// Leaves the paragraph open, for the story's final NUL to end it.
  void MakeParagraphFinal() { finalParagraphIsOpen_ = true; }
  bool HasParagraph() const { return finalParagraphIsOpen_ || !builder_.Paragraphs().IsEmpty(); }

  bool IsInLastSection() const { return place_.section + 1 == document_.sections.size(); }
  /// Ends a section that is not the last, and begins the next.
  void EndSection();

  /// A header or footer gives one block. The named ranges of another story go to `docData`, if there is one.
  TBlockList FinishStory(CDocData* docData);

 private:
  void SelectFontFor(char16_t character);
  void AppendInFont(char16_t character);
  void AddRevisionRanges(uint32_t start);
  void AddParagraphRecord(const HostParaFormatEx& format);

  DocumentContext& document_;
  StoryPlace place_;
  TableHandler* tables_ = nullptr;
  FieldHandler* fields_ = nullptr;

  CBlockBuilder builder_;
  Formats formats_;
  RunFontState font_;
  RunRevisions revisions_;
  HostParaFormatEx hostParagraph_;
  uint32_t paragraphOrdinal_ = 0;
  bool finalParagraphIsOpen_ = false;
  /// What the characters being inserted stand for in a symbol font.
  SymbolFontChar symbolFontChar_ = SymbolFontChar::kText;
};

}  // namespace nq

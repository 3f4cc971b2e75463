// Writes the runs of a paragraph: text, breaks, and the marks of tracked changes around them.
#pragma once

#include <string>
#include <string_view>

#include "export/engine/export_context.h"
#include "export/format/character_values.h"
#include "export/model/story_runs.h"
#include "xml/tree.h"

namespace nq::exp {

/// Adds the w:ins and the w:del of a paragraph mark or a table row.
void WriteRevisionMarks(xml::Node properties, const Revision& revision, DocumentIds& ids);

/// Text is collected until something else is written or the format changes, and then becomes one run.
class RunWriter {
 public:
  explicit RunWriter(ExportContext& context) : context_(context) {}

  void BeginBlock(const HostTextBlock& block);
  void BeginParagraph(xml::Node paragraph, const ExportStyleEntry* style);
  CharacterValues CharacterValuesOfRun(const BlockRun& run) const;

  void LoadRun(const ExportRun& run);
  /// After the last run, the end of the story keeps its format, but is no tracked change.
  void LeaveRuns();
  /// For the mark of a story's empty last paragraph, which has no run of its own: its style's look.
  void TakeParagraphStyleLook();
  const Revision& CurrentRevision() const { return revision_; }

  /// The paragraph, or the content control within it, with all text so far written.
  xml::Node RunContainer();
  void SetRunContainer(xml::Node container);
  /// The same, leaving the text that waits where it is.
  xml::Node HeldContainer() const { return container_; }

  /// Objects are not written here; their characters are dropped like all that mean nothing to Word. A
  /// character of a symbol font becomes a w:sym.
  void WriteText(std::u16string_view text);
  /// Returns the run that it made; null when no text was waiting.
  xml::Node FlushText();

  xml::Node BeginRun() { return BeginRun(RunContainer(), revision_); }
  xml::Node BeginRun(xml::Node container, const Revision& revision);
  /// Adds the w:rPr of the paragraph's mark.
  void WriteParagraphMark(xml::Node pPr, const Revision& revision);

 private:
  xml::Node AddToRun(El name);
  void WriteFormat(xml::Node rPr);
  /// The character of the symbol font by which Word knows `c`; 0 for text that needs none.
  char16_t SymbolCode(char16_t c) const;

  ExportContext& context_;
  const HostTextBlock* block_ = nullptr;
  BlockFontMap fonts_;
  xml::Node container_;
  const ExportStyleEntry* paragraphStyle_ = nullptr;
  const ExportStyleEntry* characterStyle_ = nullptr;
  CharacterValues characters_;
  uint32_t symbolFont_ = 0;  // the font table's entry while the run is in a symbol font
  Revision revision_;
  std::u16string pendingText_;
};

/// Adds an element such as w:t whose blanks at either end count.
void WritePreservedText(xml::Node parent, Ns ns, El name, std::u16string_view text);

}  // namespace nq::exp

// What a story leaves to others: tables, fields, content controls and drawings. Each story gets its own set.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "hostdoc/story/erasure.h"
#include "import/engine/content_reader.h"

namespace nq {

class StoryWriter;
struct BlockRun;

class TableHandler {
 public:
  virtual ~TableHandler() = default;

  virtual void ReadTable(const Element& table) = 0;
  virtual void ReadTableRow(const Element& row) = 0;
  virtual void ReadTableCell(const Element& cell) = 0;

  virtual bool InTable() const = 0;

  /// Loads the formats that the table's style gives the current cell into the writer. False without a style.
  virtual bool ApplyParagraphDefaults() = 0;
  /// Whether the current table's style gives its text a size.
  virtual bool StyleGivesTextSize() const = 0;

  /// Whether the `w:p` with this ordinal is the last one of the current cell.
  virtual bool IsLastParagraphOfCell(uint32_t ordinal) const = 0;
  /// Whether a cell of the story, finished or in an open table, ends among the characters.
  virtual bool HasCellEndIn(CharRange characters) const = 0;
};

enum class FlushMode : uint8_t {
  kNormal,
  kForced,  // makes a run even without new text, so that an empty field has one
};

class FieldHandler {
 public:
  virtual ~FieldHandler() = default;

  virtual void ReadFldChar(const Element& fieldChar) = 0;
  /// For `w:instrText` and `w:delInstrText`.
  virtual void ReadInstrText(const Element& instruction) = 0;
  virtual void ReadFldSimple(const Element& field) = 0;
  virtual void ReadHyperlink(const Element& link) = 0;
  /// For `w:pgNum`.
  virtual void ReadPageNumber() = 0;

  /// False inside an instruction and inside a result that is not imported. After a page field this first runs
  /// `ContinueFieldFromLastRun`.
  virtual bool AcceptsContent() = 0;

  /// Whether new runs belong to a host field.
  virtual bool HasCurrentField() const = 0;

  /// Gives a run that is being flushed the attributes of the current field. Only called while there is one.
  virtual void MarkRun(BlockRun& run, bool noProof) const = 0;

  virtual bool IsTocOpen() const = 0;

  virtual void NoteParagraphStart() = 0;
  /// Called as a paragraph ends, before anything decides on its mark. A field that has no end in the story
  /// takes no more than the rest of its paragraph as its instruction, so that the text after it stays.
  virtual void EndUnendedInstructions() = 0;
  /// Called just before the paragraph's mark is written; may itself append.
  virtual void NoteParagraphEndInField() = 0;
  /// Called where the story ends, which ends every field still open.
  virtual void EndOpenFields() = 0;

  /// Puts what is written until `EndObjectLink` into a link. False, and no end is due, inside another field.
  virtual bool BeginObjectLink(std::u16string_view target) = 0;
  virtual void EndObjectLink() = 0;
};

class ContentControlHandler {
 public:
  virtual ~ContentControlHandler() = default;

  virtual void ReadSdt(const Element& control, ContentLevel level) = 0;
};

/// Only called where text may be inserted.
class DrawingHandler {
 public:
  virtual ~DrawingHandler() = default;

  virtual void ReadDrawing(const Element& drawing) = 0;
  virtual void ReadPict(const Element& picture) = 0;
  virtual void ReadObject(const Element& object) = 0;
};

struct StoryHandlers {
  std::unique_ptr<TableHandler> tables;
  std::unique_ptr<FieldHandler> fields;
  std::unique_ptr<ContentControlHandler> controls;
  std::unique_ptr<DrawingHandler> drawings;
};

/// `story` is the `w:body`, `w:hdr`, `w:ftr` or `w:txbxContent` about to be read, for those who look ahead.
/// The writer's `Tables()` and `Fields()` are not to be used before the factory has returned.
using StoryHandlerFactory =
    std::function<StoryHandlers(StoryWriter& writer, ContentReader& content, const Element& story)>;

}  // namespace nq

/*
 * Walks the tree of one story and hands each element to the reader or handler that knows it, with
 * one StoryWriter collecting what they produce. Control descends by level, from blocks through
 * rows and cells to runs; the handlers are made with the reader as their ContentReader, so they
 * can call ReadChildren for what their elements hold. Tracked runs met outside a paragraph wait in
 * a list until one has begun.
 */
#include "import/engine/story_reader.h"

#include <memory>
#include <utility>
#include <vector>

#include "import/engine/paragraph_reader.h"
#include "import/engine/range_markup.h"
#include "import/engine/revisions.h"
#include "import/engine/run_reader.h"

namespace nq {
namespace {

struct BidiMarks {
  char16_t leftToRight;
  char16_t rightToLeft;
};

// Unicode directional controls. An embedding gives its text a base direction of its own, an
// override forces the direction on each character, and both are closed by the same pop character.
constexpr BidiMarks kBidiEmbedding{0x202A, 0x202B};
constexpr BidiMarks kBidiOverride{0x202D, 0x202E};
constexpr char16_t kPopDirectionalFormatting = 0x202C;

/// Hands each element of a story to the reader that knows it.
class StoryReader final : public ContentReader {
 public:
  StoryReader(const Element& story, const StoryPlace& place, DocumentContext& document)
      : writer_(document, place),
        paragraphs_(writer_, story),
        handlers_(document.makeHandlers(writer_, *this, story)) {
    // The factory needs the writer and the writer needs the handlers, so the two are joined once
    // both exist.
    writer_.Connect(*handlers_.tables, *handlers_.fields);
  }

  TBlockList Read(const Element& story, CDocData* docData) {
    if (writer_.Place().kind == StoryKind::kMain) {
      ReadBodyChildren(story);
    } else {
      ReadChildren(story, ContentLevel::kBlock);
    }
    // Tracked runs that follow the last paragraph have no next one, so they are read here, after
    // making sure that the story has a paragraph and before the open fields are ended.
    if (!writer_.HasParagraph()) paragraphs_.BeginMissingParagraph();
    ReadStrayRevisions();
    handlers_.fields->EndOpenFields();
    return writer_.FinishStory(docData);
  }

  void ReadChildren(const Element& parent, ContentLevel level) override;

 private:
  void ReadBodyChildren(const Element& body);
  void ReadBlockContent(const Element& child);
  void ReadTableContent(const Element& child);
  void ReadRowContent(const Element& child);
  void ReadParagraphContent(const Element& child);
  void ReadParagraph(const Element& paragraph);
  void ReadRunLevelContent(const Element& child);
  void ReadMarkupOutsideParagraph(const Element& child, ContentLevel level);
  void ReadStrayRevisions();
  void ReadRunRevision(const Element& revision);
  void ReadBidiContent(const Element& element, BidiMarks marks);

  StoryWriter writer_;
  ParagraphReader paragraphs_;
  StoryHandlers handlers_;
  std::vector<Element> strayRevisions_;
};

// The level names the children, not the parent: kRow reads what stands in a table, kCell what
// stands in a row.
void StoryReader::ReadChildren(const Element& parent, ContentLevel level) {
  for (const Element& child : parent.Children()) {
    switch (level) {
      case ContentLevel::kBlock: ReadBlockContent(child); break;
      case ContentLevel::kRow: ReadTableContent(child); break;
      case ContentLevel::kCell: ReadRowContent(child); break;
      case ContentLevel::kRun: ReadParagraphContent(child); break;
    }
  }
}

/// The body's tree is the largest thing in memory while the main story is read. A paragraph that has been
/// read is freed at once, unless an object or a shape is anchored in it: the text of a box is read after the
/// story, and what an object keeps of its markup is not known here.
void StoryReader::ReadBodyChildren(const Element& body) {
  const auto& objects = writer_.Builder().Objects();
  const auto& shapes = writer_.Builder().AnchoredShapes();
  for (ElementChildren next = body.Children(); next != next.end();) {
    const Element child = *next;
    ++next;  // before the child may go
    const size_t objectCount = objects.size();
    const size_t shapeCount = shapes.size();
    ReadBlockContent(child);
    const bool anchorsNothing = objects.size() == objectCount && shapes.size() == shapeCount;
    if (child.Is(Ns::w, El::p) && anchorsNothing) child.Free();
  }
}

void StoryReader::ReadBlockContent(const Element& child) {
  switch (child.WordName()) {
    case El::p: ReadParagraph(child); break;
    case El::tbl: handlers_.tables->ReadTable(child); break;
    default: ReadMarkupOutsideParagraph(child, ContentLevel::kBlock); break;
  }
}

void StoryReader::ReadTableContent(const Element& child) {
  if (child.Is(Ns::w, El::tr)) return handlers_.tables->ReadTableRow(child);
  ReadMarkupOutsideParagraph(child, ContentLevel::kRow);
}

void StoryReader::ReadRowContent(const Element& child) {
  if (child.Is(Ns::w, El::tc)) return handlers_.tables->ReadTableCell(child);
  ReadMarkupOutsideParagraph(child, ContentLevel::kCell);
}

void StoryReader::ReadMarkupOutsideParagraph(const Element& child, ContentLevel level) {
  switch (child.WordName()) {
    // Custom XML is looked through at the level it stands at, so a row inside it is still read as
    // a row.
    case El::customXml: ReadChildren(child, level); break;
    case El::sdt: handlers_.controls->ReadSdt(child, level); break;
    case El::ins:
    case El::del:
    case El::moveFrom:
    case El::moveTo: strayRevisions_.push_back(child); break;
    default: ReadRangeMarkup(child, writer_); break;
  }
}

/// The schema lets tracked runs stand between paragraphs, rows and cells. The host has no text there, so they
/// join the next paragraph.
void StoryReader::ReadStrayRevisions() {
  for (const Element& revision : strayRevisions_) ReadRunRevision(revision);
  strayRevisions_.clear();
}

void StoryReader::ReadParagraph(const Element& paragraph) {
  paragraphs_.BeginParagraph(paragraph);
  // After BeginParagraph, since runs take their base format from the paragraph, and before its own
  // children, which keeps the order of the document.
  ReadStrayRevisions();
  for (const Element& child : paragraph.Children()) ReadParagraphContent(child);
  paragraphs_.OnParagraphEnd(paragraph);
}

void StoryReader::ReadParagraphContent(const Element& child) {
  switch (child.WordName()) {
    case El::fldSimple: handlers_.fields->ReadFldSimple(child); break;
    case El::hyperlink: handlers_.fields->ReadHyperlink(child); break;
    default: ReadRunLevelContent(child); break;
  }
}

void StoryReader::ReadRunLevelContent(const Element& child) {
  switch (child.WordName()) {
    case El::r: ReadRun(child, paragraphs_.BaseRunFormat(), writer_, *handlers_.drawings, *this); break;
    case El::bdo: ReadBidiContent(child, kBidiOverride); break;
    case El::dir: ReadBidiContent(child, kBidiEmbedding); break;
    case El::customXml:
    // Goes back through ReadParagraphContent, so that simple fields and hyperlinks inside are
    // found too.
    case El::smartTag: ReadChildren(child, ContentLevel::kRun); break;
    case El::sdt: handlers_.controls->ReadSdt(child, ContentLevel::kRun); break;
    case El::ins:
    case El::del:
    case El::moveFrom:
    case El::moveTo: ReadRunRevision(child); break;
    default: ReadRangeMarkup(child, writer_); break;
  }
}

// Puts the revision in force for the runs inside it and then restores the one of the same kind
// around it. Kinds have a slot each, so a deletion inside an insertion leaves both in force. Text
// needs no flush before the restore, as InsertText and AppendChar flush before they return.
void StoryReader::ReadRunRevision(const Element& revision) {
  const HostRevisionRecord record = ReadRevisionAttributes(revision, writer_.Document().authors);
  HostRevisionRecord& current = writer_.CurrentRevisions().OfKind(record.kind);
  const HostRevisionRecord enclosing = std::exchange(current, record);
  for (const Element& child : revision.Children()) ReadRunLevelContent(child);
  current = enclosing;
}

void StoryReader::ReadBidiContent(const Element& element, BidiMarks marks) {
  // A missing value means left to right. A value that names no direction leaves the content
  // unmarked, but it is still read.
  const std::optional<TextFlow> flow = element.Val() ? element.ReadValName<TextFlow>() : TextFlow::ltr;
  // Decided once, so that the closing character is written exactly when the opening one was, even
  // if the content changes what may be inserted.
  const bool isMarked = flow && writer_.CanInsertMark();
  if (isMarked) writer_.AppendChar(flow == TextFlow::rtl ? marks.rightToLeft : marks.leftToRight);
  ReadChildren(element, ContentLevel::kRun);
  if (isMarked) writer_.AppendChar(kPopDirectionalFormatting);
}

}  // namespace

TBlockList ReadStory(const Element& story, const StoryPlace& place, DocumentContext& document,
                     CDocData* docData) {
  return std::make_unique<StoryReader>(story, place, document)->Read(story, docData);
}

}  // namespace nq

// The start and the end of `w:p`: settling its formats, and deciding whether and how it gets a mark.
#pragma once

#include <optional>
#include <span>

#include "import/engine/story_writer.h"
#include "import/sax/element.h"
#include "import/styles/list_counters.h"

namespace nq {

/// Paragraphs do not nest, since a text box is a story of its own; so one reader serves a story.
class ParagraphReader {
 public:
  ParagraphReader(StoryWriter& writer, const Element& story);

  /// Makes the paragraph's formats current. Its content is the caller's to read.
  void BeginParagraph(const Element& paragraph);
  void OnParagraphEnd(const Element& paragraph);
  /// For a story without a paragraph: the host shows the empty one that its end stands for, which takes the
  /// formats of any empty paragraph.
  void BeginMissingParagraph();

  /// What each run starts from.
  const CharFormat& BaseRunFormat() const { return baseRun_; }

 private:
  struct OpenParagraph {
    bool styleApplied = false;
    bool endsSection = false;
    bool isBareSectionBreak = false;             // it is there only to end its section, and is no list item
    std::optional<HostParaNumbering> numbering;  // once the list level has been applied
    std::optional<CharFormat> markFormat;
    RunRevisions markRevisions;
    bool markIsRevised = false;  // then the end of a section or story cannot stand for it
  };

  /// The paragraph that got the last mark, which shares the space between it and the next one.
  struct ClosedParagraph {
    size_t count = 0;  // of the story's paragraphs once it was added
    HostParaFormatEx host;
    StyleIndex style = kNoStyle;
    int32_t numId = 0;
    bool hasAutoAfter = false;
    bool hasContextualSpacing = false;
    bool inTable = false;
    bool closesCell = false;
    bool endsSection = false;  // also when it left no mark
  };

  void LoadDefaultFormats();
  void ReadParagraphProperties(const Element& child);
  void ReadParagraphStyle(const Element& element);
  void FinishParagraphStyle();
  void ApplyParagraphListLevel();
  void ReadParagraphMarkRunProperties(const Element& properties);
  void FinishParagraphProperties(std::span<const Element> positionalTabs);
  void AddPositionalTabStops(std::span<const Element> positionalTabs, int32_t textWidth);
  bool OpensContainer() const;
  void ShareSpacing(HostParaFormatEx& host);
  void DropClosedSpaceAfter();
  void NoteClosedParagraph();

  bool IsDropped(const Element& paragraph);
  bool HasHiddenMark(const Element& paragraph) const;
  const CharFormat& MarkFormat() const { return open_.markFormat ? *open_.markFormat : baseRun_; }
  bool NeedsMarkBeforeSectionEnd(const Element& paragraph) const;
  bool CanShareStoryEnd(const Element& paragraph) const;

  StoryWriter& writer_;
  Formats& formats_;
  const StyleSheet& styles_;
  const std::optional<Element> finalParagraph_;
  ListCounters lists_;
  CharFormat baseRun_;
  OpenParagraph open_;
  ClosedParagraph closed_;
};

}  // namespace nq

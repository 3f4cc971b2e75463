// Where a story stands, and what all stories of a document share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/string_pool.h"
#include "import/engine/section_record.h"
#include "import/engine/story_handlers.h"

namespace nq {

class FontList;
class HostStyles;
class Numbering;
class Relationships;
class StyleSheet;

enum class StoryKind : uint8_t { kMain, kHeaderFooter, kTextBox };

struct StoryPlace {
  StoryKind kind = StoryKind::kMain;
  const Relationships* relationships = nullptr;  // of the part that holds the story
  size_t section = 0;                            // from 0; moves on while the main story is read
  int32_t textBoxWidth = 0;                      // twips, inside the insets
  bool textBoxInHeaderFooter = false;

  /// Whether the story is repeated on each page of its section, which gives it page numbers.
  bool IsInHeaderFooter() const { return kind == StoryKind::kHeaderFooter || textBoxInHeaderFooter; }
};

struct DocumentContext {
  const DocumentSettings& settings;
  const Theme& theme;
  FontList& fonts;
  const Numbering& numbering;
  const StyleSheet& styles;
  HostStyles& hostStyles;
  std::span<const SectionRecord> sections;  // never empty
  bool bookmarksKeepExtent = false;
  StoryHandlerFactory makeHandlers;

  CStringPool listTexts;
  CStringPool authors;
  CStringPool bookmarkNames;
  CStringPool referredBookmarks;  // in lower case: Word finds a bookmark whatever the case of its name
};

}  // namespace nq

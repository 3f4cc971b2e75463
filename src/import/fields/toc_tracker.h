// The table of contents that is being read: its range, its entries and the names of their targets.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/text.h"
#include "hostdoc/format/range_records.h"
#include "import/fields/instruction.h"

namespace nq {

class StoryWriter;

/// The levels and flags that the switches ask for; nothing for a table of figures.
std::optional<HostFieldRecord> ParseTocSwitches(const FieldInstruction& instruction);

class TocTracker {
 public:
  explicit TocTracker(StoryWriter& writer) : writer_(writer) {}

  bool IsTocOpen() const { return isOpen_; }
  /// False when the instruction makes no table of contents.
  bool ProcessTocInstruction(const FieldInstruction& instruction);
  void EndToc();
  void NoteParagraphStart() { ++entryNumber_; }
  void NoteParagraphEnd();

  /// The name by which the host is to know the target of a link. Within a table of contents Word's own
  /// targets are renamed after the table and the entry; empty when the entry is beyond the host's count.
  std::u16string RenameTocBookmark(std::u16string_view name);

 private:
  StoryWriter& writer_;
  bool isOpen_ = false;
  uint32_t tocNumber_ = 0;
  uint32_t entryNumber_ = 0;
  uint32_t namedEntry_ = 0;    // the last one after which a target was named
  bool headingEnded_ = false;  // the last paragraph has the style "TOC Heading"
  TextMap<std::u16string> newNames_;
};

}  // namespace nq

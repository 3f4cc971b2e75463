/*
 * Keeps the record of each table of contents and gives its bookmarks names in the host's form.
 * ProcessTocInstruction opens a table and restarts the entry counters, EndToc closes it, and names
 * are changed only between the two. NoteParagraphEnd has to run as paragraphs end, since it
 * remembers whether the last one was a heading that the next table should include.
 */
#include "import/fields/toc_tracker.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "hostdoc/format/builtin_styles.h"
#include "hostdoc/format/generated_names.h"
#include "import/engine/story_writer.h"
#include "import/styles/style_sheet.h"

namespace nq {
namespace {

/// The host numbers tables, and the entries of each, with 16 bits.
constexpr uint32_t kLastTocNumber = std::numeric_limits<uint16_t>::max();

void ReadTocLevels(std::u16string_view range, HostFieldRecord& toc) {
  // Accepts exactly the form "2-4": two digits from 1 to 9, the second not below the first. "3-1",
  // "1-10" or no range at all gives the default levels of a new record.
  const bool isValid =
      range.size() == 3 && range[0] >= u'1' && range[1] == u'-' && range[2] >= range[0] && range[2] <= u'9';
  const HostFieldRecord all;
  toc.firstLevel = isValid ? static_cast<uint8_t>(range[0] - u'0') : all.firstLevel;
  toc.lastLevel = isValid ? static_cast<uint8_t>(range[2] - u'0') : all.lastLevel;
}

std::u16string VisibleText(std::u16string_view text) {
  std::u16string visible;
  std::copy_if(text.begin(), text.end(), std::back_inserter(visible),
               [](char16_t c) { return c >= u' ' && !host_char::IsPlaceholder(c); });
  return visible;
}

}  // namespace

std::optional<HostFieldRecord> ParseTocSwitches(const FieldInstruction& instruction) {
  constexpr Flags<HostTocFlag> kNumbersAtTab{HostTocFlag::kPageNumbers, HostTocFlag::kPageNumbersAtTab};
  HostFieldRecord toc;
  // Page numbers at a tab are the starting point, and the switches below can only take them away.
  toc.flags = kNumbersAtTab;
  for (const FieldSwitch& given : instruction.switches) {
    const std::u16string_view argument = given.FirstArgument();
    switch (given.Letter()) {
      case u'c': return std::nullopt;
      case u'h': toc.flags.Set(HostTocFlag::kHyperlinks); break;
      case u'o': ReadTocLevels(TrimSpaces(argument), toc); break;
      case u'n':
        // With a range of levels the switch is ignored, as the flags apply to the whole table.
        if (argument.empty()) toc.flags.Clear(kNumbersAtTab);
        break;
      case u'p':
        // A separator other than a tab clears the tab flag alone; the page numbers stay.
        if (!argument.empty() && argument != u"\t") toc.flags.Clear(HostTocFlag::kPageNumbersAtTab);
        break;
      default: break;
    }
  }
  return toc;
}

bool TocTracker::ProcessTocInstruction(const FieldInstruction& instruction) {
  std::optional<HostFieldRecord> toc = ParseTocSwitches(instruction);
  // Refuses before any state changes. The test also keeps the increment below within 16 bits.
  if (!toc || tocNumber_ == kLastTocNumber) return false;
  isOpen_ = true;
  entryNumber_ = 1;
  namedEntry_ = 0;

  CBlockBuilder& builder = writer_.Builder();
  // The test for existing paragraphs guards back() below, which needs at least one.
  const bool followsHeading = headingEnded_ && writer_.IsParagraphEmpty() && !builder.Paragraphs().IsEmpty();
  toc->id = ++tocNumber_;
  toc->end = builder.Length();
  toc->start = followsHeading ? builder.Paragraphs().All().back().first - 1 : toc->end;
  // The text from start on is the heading's, if there is one; otherwise the range is empty and so
  // is the name.
  builder.AddFieldRecord(*toc, VisibleText(builder.Text().substr(toc->start)));
  // Cleared so that a second table cannot claim the same heading.
  headingEnded_ = false;
  return true;
}

void TocTracker::EndToc() {
  writer_.Builder().EndFieldRecord(tocNumber_);
  isOpen_ = false;
}

std::u16string TocTracker::RenameTocBookmark(std::u16string_view name) {
  // Any other bookmark keeps its name, so its links must too.
  if (!isOpen_ || GetReservedBookmarkKind(name) != ReservedBookmarkKind::kToc) return std::u16string(name);
  // Further links to a bookmark that was already renamed get the same new name.
  if (const auto renamed = newNames_.find(name); renamed != newNames_.end()) return renamed->second;

  // No two targets may share a name, even when one paragraph links to both.
  namedEntry_ = std::max(entryNumber_, namedEntry_ + 1);
  if (namedEntry_ > kLastTocNumber) return {};
  // The table fills the upper 16 bits and the entry the lower: table 2, entry 3 gives 2 * 65536 +
  // 3 = 131075. An entry beyond the limit would run into the next table's numbers, hence the check
  // above.
  const std::u16string newName =
      MakeUniqueName(kHostTocBookmarkPrefix, tocNumber_ * (kLastTocNumber + 1) + namedEntry_);
  writer_.Builder().AddNamePair(name, newName);
  return newNames_.emplace(name, newName).first->second;
}

void TocTracker::NoteParagraphEnd() {
  const ImportedStyle* style = writer_.Document().styles.At(writer_.CurrentFormats().paragraph.style);
  // Overwritten at every call, so only the latest paragraph counts; one without a known style is
  // no heading.
  headingEnded_ = style && style->builtin == kBuiltinTocHeading;
}

}  // namespace nq

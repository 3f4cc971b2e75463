/*
 * Builds the list of styles for the package from the host's records, and finds a style by its host
 * number. The constructor reads the records, picks the default style, folds surplus styles into
 * others, assigns names and then links the bases. The order matters: merging redirects numbers
 * that the links are looked up by, and linking recognises Normal by its final id. Pointers in
 * byNumber_ and in the bases lead into entries_, which must not grow after reading.
 */
#include "export/format/style_table.h"

#include <algorithm>

#include "core/error.h"
#include "export/format/font_table.h"
#include "export/format/style_names.h"

namespace nq::exp {

ExportStyleTable::ExportStyleTable(std::span<const HostStyleRecord> records, ExportFontTable& fonts) {
  // Leaves byNumber_ empty, for which Find returns null.
  if (records.empty()) return;
  ReadHostStyles(records);
  ChooseDefaultStyle();
  FoldTenthTocLevel();
  for (ExportStyleEntry& entry : entries_) {
    // A merged style is neither checked for its type nor has its font added to the table.
    if (entry.merged) continue;
    if (!entry.IsParagraphStyle() && !entry.IsCharacterStyle()) ThrowError(ErrorCode::kFailure);
    entry.characters = CharacterValuesOf(*entry.record, fonts.FindOrAddExportFont(entry.record->font));
  }
  AssignStyleNames(entries_);
  LinkBases();
  BreakBaseCycles();
}

const ExportStyleEntry* ExportStyleTable::ParagraphStyle(uint32_t number) const {
  const ExportStyleEntry* entry = Find(number);
  return entry && entry->IsParagraphStyle() ? entry : nullptr;
}

const ExportStyleEntry* ExportStyleTable::CharacterStyle(uint32_t number) const {
  // For a character style 0 means none, not the default style.
  const ExportStyleEntry* entry = number == 0 ? nullptr : Find(number);
  return entry && entry->IsCharacterStyle() ? entry : nullptr;
}

void ExportStyleTable::ReadHostStyles(std::span<const HostStyleRecord> records) {
  entries_.reserve(records.size());
  // A second style that claims to be Normal shows that the rows in the records cannot be trusted.
  int normalStyles = 0;
  for (const HostStyleRecord& record : records) {
    ExportStyleEntry& entry = entries_.emplace_back();
    entry.record = &record;
    entry.name = entry.id = record.name;
    entry.tocStyle = FindHostTocStyle(record.name);
    entry.paragraph = record.paragraph;
    // The second Normal still keeps its row; the records after it lose theirs. The limit keeps the
    // row usable as an index into the built-in list.
    if (normalStyles < 2 && record.builtin && *record.builtin < kBuiltinStyleCount)
      entry.builtin = record.builtin;
    if (entry.builtin == kBuiltinNormal) ++normalStyles;
  }
  // Slot 0 is the default style, for now the first entry, and entry i stands at i + 1: number 3
  // finds the third record.
  byNumber_.push_back(&entries_.front());
  for (const ExportStyleEntry& entry : entries_) byNumber_.push_back(&entry);
}

void ExportStyleTable::ChooseDefaultStyle() {
  ExportStyleEntry* hostDefault = LastTocStyle(HostTocStyle::kNormal);
  if (!hostDefault) return;
  const auto normal = std::find_if(entries_.begin(), entries_.end(), [](const ExportStyleEntry& entry) {
    return entry.builtin == kBuiltinNormal;
  });
  // An entry with the row of Normal goes before the style that has the host's default name, which
  // is then merged into it.
  byNumber_.front() = normal == entries_.end() ? hostDefault : &*normal;
  if (byNumber_.front() != hostDefault) Merge(*hostDefault, *normal);
}

// The host has ten levels in a table of contents, and Word nine.
void ExportStyleTable::FoldTenthTocLevel() {
  ExportStyleEntry* tenth = LastTocStyle(HostTocStyle::kLevel10);
  // The default style is never folded away, since slot 0 would go on pointing to it.
  if (!tenth || tenth == byNumber_.front()) return;
  if (const ExportStyleEntry* ninth = LastTocStyle(HostTocStyle::kLevel9)) return Merge(*tenth, *ninth);
  // With no ninth level to merge into, the tenth takes its place. Level, outline and name change
  // together, as the naming step looks at all three.
  tenth->tocStyle = HostTocStyle::kLevel9;
  tenth->paragraph.outline = ToUnderlying(HostTocStyle::kLevel9);
  tenth->name = tenth->id = GetHostTocStyleName(HostTocStyle::kLevel9);
}

ExportStyleEntry* ExportStyleTable::LastTocStyle(HostTocStyle style) {
  const auto found = std::find_if(entries_.rbegin(), entries_.rend(),
                                  [style](const ExportStyleEntry& entry) { return entry.tocStyle == style; });
  return found == entries_.rend() ? nullptr : &*found;
}

void ExportStyleTable::Merge(ExportStyleEntry& entry, const ExportStyleEntry& into) {
  entry.merged = true;
  // Lookups by the merged style's number now reach the other entry, and so do styles based on it.
  byNumber_[IndexOf(entry) + 1] = &into;
}

void ExportStyleTable::LinkBases() {
  const std::u16string_view normalId = GetBuiltinStyle(kBuiltinNormal).id;
  for (ExportStyleEntry& entry : entries_) {
    // A negative number means the default style here. Find cannot return null, as there is at
    // least one entry.
    const ExportStyleEntry* base = Find(std::max<int16_t>(0, entry.record->basedOn));
    if (entry.id != normalId && base->record->type == entry.record->type) entry.base = base;
  }
}

// Each style is written as its differences to its base, so what a cycle has in common would be written
// nowhere.
void ExportStyleTable::BreakBaseCycles() {
  // Holds for each entry the start of the walk that first reached it. A walk ends at an entry that
  // has been reached before, so no entry is visited twice.
  std::vector<const ExportStyleEntry*> reachedFrom(entries_.size());
  for (const ExportStyleEntry& start : entries_) {
    for (size_t index = IndexOf(start); !reachedFrom[index];) {
      reachedFrom[index] = &start;
      const ExportStyleEntry*& base = entries_[index].base;
      if (!base) break;
      index = IndexOf(*base);
      // Coming back to an entry of the same walk closes a cycle, and the last link is cut. With A
      // on B, B on C and C on B, the walk from A marks all three and then clears the base of C. An
      // entry from an earlier walk is no cycle, so that link stays.
      if (reachedFrom[index] == &start) base = nullptr;
    }
  }
}

}  // namespace nq::exp

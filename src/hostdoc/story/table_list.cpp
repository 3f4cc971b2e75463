/*
 * Both functions walk back from the last table and stop at the first outer one that ends before
 * the characters in question, so the cost depends on how many tables lie near the end of the text.
 */
#include "hostdoc/story/table_list.h"

#include <algorithm>

#include "core/reversed.h"

namespace nq {

void TableList::Erase(const Erasure& erasure) {
  auto touched = tables_.end();
  for (auto table = tables_.end(); table != tables_.begin();) {
    if ((--table)->nested) continue;
    if (table->Text().last < erasure.FirstCharacter()) break;
    // Nested tables leave `touched` alone, but as they follow their holder in the list, the span
    // from the earliest touched outer table takes them in too.
    touched = table;
  }
  for (StoryTable& table : std::span(touched, tables_.end())) {
    for (HostCellRecord& cell : table.cells) {
      const CharRange left = erasure.MoveRange({cell.first, cell.last});
      cell.first = left.first;
      cell.last = left.last;
    }
  }
  const auto isEmpty = [](const StoryTable& table) { return table.Text().IsEmpty(); };
  tables_.erase(std::remove_if(touched, tables_.end(), isEmpty), tables_.end());
}

bool TableList::HasCellEndIn(CharRange characters) const {
  for (const StoryTable& table : Reversed(tables_)) {
    // A nested table comes after the one that holds it, but its text lies within.
    if (!table.nested && table.Text().last < characters.first) return false;
    const auto endsIn = [&](const HostCellRecord& cell) {
      return cell.last >= characters.first && cell.last <= characters.last;
    };
    if (std::ranges::any_of(table.cells, endsIn)) return true;
  }
  return false;
}

}  // namespace nq

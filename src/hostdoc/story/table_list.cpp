#include "hostdoc/story/table_list.h"

#include <algorithm>

namespace nq {

void TableList::Erase(const Erasure& erasure) {
  auto touched = tables_.end();
  for (auto table = tables_.end(); table != tables_.begin();) {
    if ((--table)->nested) continue;
    if (table->Text().last < erasure.FirstCharacter()) break;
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

}  // namespace nq

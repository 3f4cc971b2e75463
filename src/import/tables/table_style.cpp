#include "import/tables/table_style.h"

#include <utility>

namespace nq {
namespace {

void ReadStyleLevel(const Element& parent, TableStyleLevel& level) {
  for (const Element& child : parent.Children()) {
    switch (child.WordName()) {
      case El::tblPr: level.table.Read(child); break;
      case El::trPr: level.row.Read(child); break;
      case El::tcPr: level.cell.Read(child); break;
      default: break;
    }
  }
}

TableStyle ReadTableStyle(const Element& element) {
  TableStyle style;
  ReadStyleLevel(element, style.whole);
  for (const TableCondition condition : kConditionOrder) {
    TableStyleLevel* level = condition == TableCondition::kWholeTable ? &style.whole : nullptr;
    for (const Element& child : element.Children()) {
      if (child.WordName() != El::tblStylePr || ReadStyleCondition(child) != condition) continue;
      if (!level) level = &style.conditional.emplace_back();
      level->condition = condition;
      ReadStyleLevel(child, *level);
    }
  }
  return style;
}

}  // namespace

const TableStyle& TableStyles::Get(const ImportedStyle* style) {
  const auto [entry, isNew] = styles_.try_emplace(style);
  if (isNew && style && style->element) entry->second = ReadTableStyle(*style->element);
  return entry->second;
}

TableConditions BandCounter::Advance(uint32_t size) {
  if (size == 0) return {};
  if (++position_ > size) {
    position_ = 1;
    std::swap(current_, other_);
  }
  return current_;
}

}  // namespace nq

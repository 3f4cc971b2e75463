/*
 * Resolves table styles along their base chain and keeps the results for the document. A style
 * starts as a copy of its resolved base and is then read over it, level by level, so bases have to
 * be resolved first. BandCounter is separate and only alternates two conditions.
 */
#include "import/tables/table_style.h"

#include <utility>

#include "core/reversed.h"
#include "import/styles/style_sheet.h"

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

/// Reads a style over what its base says, so that each level keeps what the style leaves unsaid.
void ReadTableStyle(const Element& element, TableStyle& style) {
  ReadStyleLevel(element, style.whole);
  std::vector<TableStyleLevel> conditional;
  // Inherited levels were built in kConditionOrder too, so one iterator that moves forward is
  // enough to merge them.
  auto inherited = style.conditional.begin();
  for (const TableCondition condition : kConditionOrder) {
    TableStyleLevel* level = condition == TableCondition::kWholeTable ? &style.whole : nullptr;
    if (!level && inherited != style.conditional.end() && inherited->condition == condition)
      level = &conditional.emplace_back(*inherited++);
    for (const Element& child : element.Children()) {
      if (child.WordName() != El::tblStylePr || ReadStyleCondition(child) != condition) continue;
      if (!level) level = &conditional.emplace_back();
      level->condition = condition;
      ReadStyleLevel(child, *level);
    }
  }
  style.conditional = std::move(conditional);
}

}  // namespace

const TableStyle& TableStyles::Get(const ImportedStyle* style, const StyleSheet& sheet) {
  if (const auto known = styles_.find(style); known != styles_.end()) return known->second;
  // From the style up to the first base that is known already; the chain has no cycle.
  std::vector<const ImportedStyle*> chain;
  for (const ImportedStyle* link = style; link && !styles_.contains(link); link = sheet.At(link->basedOn))
    chain.push_back(link);
  // Bases come first, so that `at(base)` finds an entry.
  for (const ImportedStyle* link : Reversed(chain)) {
    const ImportedStyle* base = sheet.At(link->basedOn);
    TableStyle read = base ? styles_.at(base) : TableStyle();
    if (link->element) ReadTableStyle(*link->element, read);
    styles_.emplace(link, std::move(read));
  }
  // For null the chain is empty, and this inserts the blank style.
  return styles_[style];
}

TableConditions BandCounter::Advance(uint32_t size) {
  if (size == 0) return {};
  // With size 2, calls on a new counter give first, first, second, second. After Skip the next
  // call is position 1 again, with the condition unchanged.
  if (++position_ > size) {
    position_ = 1;
    std::swap(current_, other_);
  }
  return current_;
}

}  // namespace nq

/*
 * Reads the numbering part into list definitions and the instances that point to them. Each is
 * stored under its id as it is met, and the first of several with the same id counts. Only when
 * all are read does ResolveNumberingLinks lend levels to definitions that have none and connect
 * instances to definitions, so their order in the part does not matter. Levels live in one deque,
 * and definitions and overrides hold pointers into it.
 */
#include "import/styles/numbering.h"

#include <algorithm>

#include "core/numbers.h"
#include "import/sax/element.h"

namespace nq {
namespace {

std::optional<int32_t> ReadDecimalAttribute(const Element& element, At name) {
  return ParseInt32(element.FindWordAttribute(name).value_or(u""));
}

/// Nothing when `w:ilvl` is outside the nine levels.
std::optional<int> ReadLevelIndex(const Element& element) {
  // A missing `w:ilvl` means the top level, while one out of range makes the caller skip the
  // element.
  const int ilvl = ReadDecimalAttribute(element, At::ilvl).value_or(0);
  return IsListLevel(ilvl) ? std::optional(ilvl) : std::nullopt;
}

/// The host composes "1.2" from the texts of both levels, so each level keeps only what it adds.
void PrepareAbstractNum(ImportedAbstractNum& definition) {
  for (int ilvl = 1; ilvl < kListLevelCount; ++ilvl) {
    ImportedLevel* level = definition.levels[ilvl];
    const ImportedLevel* above = definition.levels[ilvl - 1];
    // TakePrefixAfter cuts the upper text at its own number, so the level above must have one.
    if (!level || !above || !level->text.showsHigherLevels || !above->text.HasNumber()) continue;
    definition.isMultiLevel = true;
    level->text.TakePrefixAfter(above->text);
  }
}

}  // namespace

bool ImportedAbstractNum::HasLevels() const {
  return std::any_of(levels.begin(), levels.end(),
                     [](const ImportedLevel* level) { return level != nullptr; });
}

Numbering::Numbering(const Element* root, FontList& fonts) {
  if (!root || root->WordName() != El::numbering) return;
  for (const Element& child : root->Children()) {
    if (child.WordName() == El::abstractNum) ReadAbstractNum(child, fonts);
    if (child.WordName() == El::num) ReadNum(child, fonts);
  }
  ResolveNumberingLinks();
}

const ImportedNum* Numbering::FindNum(int32_t numId) const {
  const auto found = nums_.find(numId);
  // An instance whose definition was not found is stored all the same, but answered as if it did
  // not exist.
  return found != nums_.end() && found->second.definition ? &found->second : nullptr;
}

void Numbering::ReadAbstractNum(const Element& element, FontList& fonts) {
  const auto [entry, isNew] =
      definitions_.try_emplace(ReadDecimalAttribute(element, At::abstractNumId).value_or(0));
  if (!isNew) return;

  ImportedAbstractNum& definition = entry->second;
  for (const Element& child : element.Children()) {
    if (child.WordName() == El::tmpl)
      definition.tmpl = ParseHexValue(child.Val().value_or(u""), 8).value_or(0);
    if (child.WordName() != El::lvl) continue;
    const auto ilvl = ReadLevelIndex(child);
    // The first `w:lvl` for a level counts; later ones are not even read.
    if (ilvl && !definition.levels[*ilvl]) {
      // Appending to a deque leaves pointers to its elements valid. A vector would break those
      // already handed out when it grows.
      definition.levels[*ilvl] = &levels_.emplace_back(ReadLevel(child, *ilvl, fonts));
    }
  }
  // Waits for all levels, because each one is compared with the one above and they may come in any
  // order.
  PrepareAbstractNum(definition);
}

void Numbering::ReadNum(const Element& element, FontList& fonts) {
  const int32_t numId = ReadDecimalAttribute(element, At::numId).value_or(1);
  // In WordprocessingML, 0 stands for no list, so no instance may take that number.
  if (numId == 0 || nums_.contains(numId)) return;

  ImportedNum& num = nums_[numId];
  for (const Element& child : element.Children()) {
    if (child.WordName() == El::abstractNumId) num.abstractNumId = child.ReadValInt(0).value_or(0);
    if (child.WordName() == El::lvlOverride) ReadLevelOverride(child, num, fonts);
  }
}

void Numbering::ReadLevelOverride(const Element& element, ImportedNum& num, FontList& fonts) {
  const auto ilvl = ReadLevelIndex(element);
  if (!ilvl || num.overrides[*ilvl]) return;

  ImportedLevelOverride& levelOverride = num.overrides[*ilvl].emplace();
  for (const Element& child : element.Children()) {
    if (child.WordName() == El::startOverride) levelOverride.start = child.ReadValInt(0);
    if (child.WordName() == El::lvl)
      levelOverride.level = &levels_.emplace_back(ReadLevel(child, *ilvl, fonts));
  }
}

void Numbering::ResolveNumberingLinks() {
  // A definition that only links to a list style shares its template code with the one that has the levels.
  std::unordered_map<uint32_t, const ImportedAbstractNum*> byTemplate;
  for (const auto& [id, definition] : definitions_) {
    // The map runs in id order and try_emplace keeps the first entry, so the definition with the
    // lowest id lends its levels.
    if (definition.HasLevels()) byTemplate.try_emplace(definition.tmpl, &definition);
  }
  for (auto& [id, definition] : definitions_) {
    const auto lender = byTemplate.find(definition.tmpl);
    // The copy shares the lender's level pointers. A lender has levels and so is never overwritten
    // itself, which keeps the pointers in `byTemplate` good during the loop.
    if (!definition.HasLevels() && lender != byTemplate.end()) definition = *lender->second;
  }
  for (auto& [id, num] : nums_) {
    const auto found = definitions_.find(num.abstractNumId);
    if (found != definitions_.end()) num.definition = &found->second;
  }
}

}  // namespace nq

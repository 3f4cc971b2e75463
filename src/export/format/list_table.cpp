#include "export/format/list_table.h"

#include <algorithm>

#include "export/format/style_table.h"

namespace nq::exp {
namespace {

bool HasNumberingFlag(const HostParaFormatEx& format, HostNumberingFlag flag) {
  return format.numbering.kind != HostNumberingKind::kBullet && format.numbering.flags.Has(flag);
}

}  // namespace

uint32_t ListCounters::Set::Count(const ListLevelDef& level, bool restart) {
  for (size_t deeper = level.level + 1; deeper < kListLevelCount; ++deeper) levels[deeper].numbers = {};
  uint32_t& number = levels[level.level].numbers[ToUnderlying(level.kind)];
  number = number == 0 || restart ? level.start : number + 1;
  return number;
}

void ListCounters::Set::Record(ListPlace place) {
  for (size_t between = lastLevel + 1; between < place.ilvl; ++between) levels[between].skipped = true;
  for (size_t level = place.ilvl; level < kListLevelCount; ++level) {
    levels[level].skipped = false;
    levels[level].restarted = level > place.ilvl;
    levels[level].instance = place.numId;
  }
  lastLevel = place.ilvl;
}

ListPlace ExportListTable::ResolveParagraphNumbering(const HostParaFormatEx& format,
                                                     const CharacterValues& characters,
                                                     const HostStringList& strings, ListCounters& counters) {
  std::optional<ListLevelDef> level = MakeLevelFromHostFormat(format, characters, strings, fonts_);
  if (!level) return {};
  const bool showsUpperLevels = HasNumberingFlag(format, HostNumberingFlag::kMultiLevel);
  ListCounters::Set& set = showsUpperLevels ? counters.withUpperLevels_ : counters.plain_;

  ListPlace place{.ilvl = level->level};
  if (level->IsBullet()) {
    place.numId = JoinBulletList(*level);
  } else {
    const bool restart = HasNumberingFlag(format, HostNumberingFlag::kRestart);
    level->start = set.Count(*level, restart);
    const ListCounters::Level& last = set.levels[place.ilvl];
    if (last.instance != 0 && !restart && !last.skipped) place.numId = ContinueNumberedList(*level, last);
  }
  if (place.numId == 0) place.numId = BeginParagraphList(*level, showsUpperLevels, set);
  set.Record(place);
  return place;
}

ListPlace ExportListTable::ResolveStyleNumbering(const ExportStyleEntry& style,
                                                 const HostStringList& strings) {
  std::optional<ListLevelDef> level =
      MakeLevelFromHostFormat(style.paragraph, style.characters, strings, fonts_);
  if (!level) return {};
  level->style = &style;
  const size_t definition =
      AddDefinition(*level, HasNumberingFlag(style.paragraph, HostNumberingFlag::kMultiLevel));
  return {DefineLevel(definition, *level), level->level};
}

uint32_t ExportListTable::JoinBulletList(const ListLevelDef& level) {
  const auto match = bulletLists_.find(LookOf(level));
  if (match != bulletLists_.end()) return definitions_[match->second].instances.front();
  const std::set<size_t>& free = freeBulletLevels_[level.level];
  return free.empty() ? 0 : DefineLevel(*free.begin(), level);
}

uint32_t ExportListTable::ContinueNumberedList(ListLevelDef level, const ListCounters::Level& last) {
  const ListInstance& instance = instances_[last.instance - 1];
  const ListDefinition& definition = definitions_[instance.definition];
  const ListLevelDef& own = definition.levels[level.level];
  if (!own.defined) return DefineLevel(instance.definition, level);

  // After an item above, Word shows the level's start, which may not be the number that comes next.
  const auto showsNext = [&](const ListLevelDef& shown) {
    return !last.restarted || shown.start == level.start;
  };
  const auto overridden = instance.overrides.find(level.level);
  const ListLevelDef& current = overridden == instance.overrides.end() ? own : overridden->second;
  if (LevelsMatch(current, level) && showsNext(current)) return last.instance;
  if (LevelsMatch(own, level) && showsNext(own)) return definition.instances.front();
  if (current.kind != level.kind || !showsNext(current)) return 0;
  level.start = current.start;
  return FindOrAddOverride(instance.definition, level);
}

uint32_t ExportListTable::FindOrAddOverride(size_t definition, const ListLevelDef& level) {
  uint32_t& instance = overrides_[{definition, LookOf(level)}];
  if (instance != 0) return instance;

  ListDefinition& list = definitions_[definition];
  const size_t firstFree = ++list.overrideCounts[level.level];
  instance = firstFree < list.instances.size() ? list.instances[firstFree] : AddInstance(definition);
  instances_[instance - 1].overrides.emplace(level.level, level);
  return instance;
}

uint32_t ExportListTable::BeginParagraphList(const ListLevelDef& level, bool showsUpperLevels,
                                             const ListCounters::Set& set) {
  const size_t definition = AddDefinition(level, showsUpperLevels);
  if (level.IsBullet()) {
    definitions_[definition].takesBullets = true;
    for (std::set<size_t>& free : freeBulletLevels_) free.insert(definition);
  }
  // The levels above stand where they stood in the list that this one interrupts.
  if (const uint32_t previous = set.levels[level.level].instance) {
    const ListDefinition& interrupted = definitions_[instances_[previous - 1].definition];
    for (size_t upper = 0; upper < level.level; ++upper) {
      ListLevelDef copy = interrupted.levels[upper];
      if (!copy.defined) continue;
      copy.start = std::max<uint32_t>(1, set.levels[upper].numbers[ToUnderlying(copy.kind)]);
      DefineLevel(definition, copy);
    }
  }
  return DefineLevel(definition, level);
}

size_t ExportListTable::AddDefinition(const ListLevelDef& level, bool showsUpperLevels) {
  ListDefinition& definition = definitions_.emplace_back();
  for (uint32_t index = 0; index < kListLevelCount; ++index) {
    definition.levels[index] = MakeDefaultLevel(index, level.IsBullet());
  }
  definition.showsUpperLevels = definition.multilevel = showsUpperLevels;
  AddInstance(definitions_.size() - 1);
  return definitions_.size() - 1;
}

uint32_t ExportListTable::AddInstance(size_t definition) {
  instances_.emplace_back().definition = definition;
  return definitions_[definition].instances.emplace_back(static_cast<uint32_t>(instances_.size()));
}

uint32_t ExportListTable::DefineLevel(size_t definition, const ListLevelDef& level) {
  ListDefinition& list = definitions_[definition];
  list.levels[level.level] = level;
  if (level.level > 0) list.multilevel = true;
  if (list.takesBullets) {
    freeBulletLevels_[level.level].erase(definition);
    if (level.IsBullet()) bulletLists_.emplace(LookOf(level), definition);
  }
  return list.instances.front();
}

}  // namespace nq::exp

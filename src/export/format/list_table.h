// The host numbers each paragraph on its own; a package needs shared lists. This finds them.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "export/format/list_level.h"

namespace nq::exp {

/// A w:abstractNum.
struct ListDefinition {
  std::array<ListLevelDef, kListLevelCount> levels;
  bool showsUpperLevels = false;  // each level's text follows the texts of the levels above it
  bool multilevel = false;
  bool takesBullets = false;  // any bulleted paragraph that fits may join it
  /// The first has no overrides; the others are given overrides in this order.
  std::vector<uint32_t> instances;
  std::array<uint32_t, kListLevelCount> overrideCounts{};
};

/// A w:num.
struct ListInstance {
  size_t definition = 0;
  std::map<uint32_t, ListLevelDef> overrides;  // by level
};

/// Where the lists of one story stand.
class ListCounters {
 private:
  friend class ExportListTable;

  static constexpr size_t kKindCount = ToUnderlying(HostNumberingKind::kLowerRoman) + 1;

  struct Level {
    std::array<uint32_t, kKindCount> numbers{};  // the last one shown, by kind
    uint32_t instance = 0;
    bool skipped = false;    // a deeper level was entered without it, so its list cannot go on
    bool restarted = false;  // an item above has come since, after which Word starts this level again
  };

  struct Set {
    std::array<Level, kListLevelCount> levels;
    uint32_t lastLevel = 0;

    uint32_t Count(const ListLevelDef& level, bool restart);
    void Record(ListPlace place);
  };

  Set plain_;
  Set withUpperLevels_;
};

/// Serves all stories of a document. Instances are numbered from 1.
class ExportListTable {
 public:
  explicit ExportListTable(ExportFontTable& fonts) : fonts_(fonts) {}

  /// Call once for each paragraph, in text order. `characters` are those of its first run, and `strings` are
  /// its block's.
  ListPlace ResolveParagraphNumbering(const HostParaFormatEx& format, const CharacterValues& characters,
                                      const HostStringList& strings, ListCounters& counters);
  /// A numbered style gets a list of its own. `strings` are the document data's.
  ListPlace ResolveStyleNumbering(const ExportStyleEntry& style, const HostStringList& strings);

  const std::deque<ListDefinition>& Definitions() const { return definitions_; }
  const std::deque<ListInstance>& Instances() const { return instances_; }

 private:
  // These give an instance, or 0 when the level needs a new list.
  uint32_t JoinBulletList(const ListLevelDef& level);
  uint32_t ContinueNumberedList(ListLevelDef level, const ListCounters::Level& last);

  uint32_t FindOrAddOverride(size_t definition, const ListLevelDef& level);
  uint32_t BeginParagraphList(const ListLevelDef& level, bool showsUpperLevels, const ListCounters::Set& set);
  size_t AddDefinition(const ListLevelDef& level, bool showsUpperLevels);
  uint32_t AddInstance(size_t definition);
  /// Returns the definition's first instance.
  uint32_t DefineLevel(size_t definition, const ListLevelDef& level);

  ExportFontTable& fonts_;
  std::deque<ListDefinition> definitions_;
  std::deque<ListInstance> instances_;
  std::map<ListLevelLook, size_t> bulletLists_;                     // the first definition with such a level
  std::array<std::set<size_t>, kListLevelCount> freeBulletLevels_;  // definitions that leave it undefined
  std::map<std::pair<size_t, ListLevelLook>, uint32_t> overrides_;  // the instance of that definition
};

}  // namespace nq::exp

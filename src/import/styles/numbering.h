// The list definitions of the numbering part and the list instances that paragraphs refer to.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <unordered_map>

#include "import/styles/list_level.h"

namespace nq {

struct ImportedAbstractNum {
  uint32_t tmpl = 0;
  std::array<ImportedLevel*, kListLevelCount> levels{};  // null where not defined
  bool isMultiLevel = false;                             // some level shows the numbers of those above it

  bool HasLevels() const;
};

struct ImportedLevelOverride {
  const ImportedLevel* level = nullptr;
  std::optional<int32_t> start;
};

struct ImportedNum {
  int32_t abstractNumId = 0;
  const ImportedAbstractNum* definition = nullptr;
  std::array<std::optional<ImportedLevelOverride>, kListLevelCount> overrides;
};

/// Constant once read; the counters belong to each story.
class Numbering {
 public:
  /// Reads the numbering part; null when there is none.
  Numbering(const Element* root, FontList& fonts);
  Numbering(const Numbering&) = delete;
  Numbering& operator=(const Numbering&) = delete;

  /// Null when there is no such instance or it names no definition.
  const ImportedNum* FindNum(int32_t numId) const;

 private:
  void ReadAbstractNum(const Element& element, FontList& fonts);
  void ReadNum(const Element& element, FontList& fonts);
  void ReadLevelOverride(const Element& element, ImportedNum& num, FontList& fonts);
  void ResolveNumberingLinks();

  std::deque<ImportedLevel> levels_;
  std::map<int32_t, ImportedAbstractNum> definitions_;  // in id order, which decides who lends levels
  std::unordered_map<int32_t, ImportedNum> nums_;
};

}  // namespace nq

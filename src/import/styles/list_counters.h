// Counting the list items of one story. The host keeps no lists: each paragraph carries its own numbering
// record.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "hostdoc/format/paragraph_record.h"
#include "import/styles/numbering.h"

namespace nq {

class CStringPool;

struct ConvertedLevel {
  HostParaNumbering numbering;

  // What the host cannot show as a number or bullet starts the paragraph's text: first `label` in
  // `labelFormat`, then `separator` (unless 0) in the paragraph's own run format.
  std::u16string_view label;
  CharFormat labelFormat;
  char16_t separator = 0;
};

class ListCounters {
 public:
  /// The string ids of the numbering records are those of `texts`.
  ListCounters(const Numbering& numbering, FontList& fonts, CStringPool& texts);

  /// Counts the paragraph as an item of the level that its format names, and gives it that level's indents
  /// and tabs.
  ConvertedLevel ConvertImportedLevel(ParagraphFormat& paragraph, const CharFormat& run);

  /// The same for a paragraph style, which neither continues a list nor has one above it.
  static HostParaNumbering ConvertStyleLevel(ParagraphFormat& paragraph, const CharFormat& run,
                                             const Numbering& numbering, FontList& fonts, CStringPool& texts);

 private:
  struct Item;

  struct LevelCounter {
    std::optional<int64_t> value = {};      // of the level's last item
    std::optional<int> interruptedBy = {};  // the highest level, from 1, that has had an item since
    const ImportedLevel* lastUsed = nullptr;

    bool IsDueToRestart(const ImportedLevel& level) const {
      return interruptedBy && *interruptedBy <= level.restart;
    }
  };

  /// All instances of a definition count together.
  struct DefinitionCounter {
    std::array<LevelCounter, kListLevelCount> levels;
    int depth = 0;  // the level of the last item, from 1
  };

  /// The last numbered item at some level, of whatever list.
  struct OpenLevel {
    const ImportedLevel* level = nullptr;
    std::u16string label;     // as the host shows it
    bool showsAbove = false;  // the host composes it from the label of the item above
  };

  /// Items of one level and kind that the host numbers on from `first`.
  struct HostSequence {
    const ImportedAbstractNum* list = nullptr;
    uint16_t first = 0;
    uint16_t last = 0;  // 0 after an item of a higher level
  };

  static constexpr size_t kKindCount = static_cast<size_t>(HostNumberingKind::kLowerRoman) + 1;

  std::optional<Item> FindItem(const ParagraphFormat& paragraph);
  static void CountSkippedLevels(const Item& item);
  std::optional<int32_t> TakeStartOverride(const Item& item);
  int64_t Count(const Item& item, HostParaNumbering& numbering);
  std::u16string ShowNumbersAbove(const Item& item) const;
  void SetAffixes(const Item& item, int64_t value, HostParaNumbering& numbering);
  void ContinueSequence(const Item& item, HostParaNumbering& numbering);
  void MapSymbolBullet(char16_t c, const CharFormat& format, const CharFormat& run,
                       HostParaNumbering& numbering);

  const Numbering& numbering_;
  FontList& fonts_;
  CStringPool& texts_;
  bool forStyle_ = false;
  std::unordered_map<const ImportedAbstractNum*, DefinitionCounter> counters_;
  std::unordered_map<const ImportedNum*, std::array<bool, kListLevelCount>> startsTaken_;
  std::array<OpenLevel, kListLevelCount> openLevels_{};
  std::array<std::array<HostSequence, kKindCount>, kListLevelCount> sequences_{};
};

}  // namespace nq

// The host's styles under the names and ids that they have in the package.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "export/format/character_values.h"
#include "hostdoc/format/builtin_styles.h"
#include "hostdoc/format/style_record.h"

namespace nq::exp {

class ExportFontTable;

struct ExportStyleEntry {
  const HostStyleRecord* record = nullptr;
  std::u16string name;
  std::u16string id;
  std::optional<HostTocStyle> tocStyle;
  std::optional<uint16_t> builtin;  // a row of the built-in list
  bool merged = false;              // another entry stands for this one, which is not written
  const ExportStyleEntry* base = nullptr;
  HostParaFormatEx paragraph;
  CharacterValues characters;

  bool IsParagraphStyle() const { return record->type == HostStyleType::kParagraph; }
  bool IsCharacterStyle() const { return record->type == HostStyleType::kCharacter; }
};

class ExportStyleTable {
 public:
  /// Borrows the records. Fails with 9 for a style that is neither of paragraphs nor of characters.
  ExportStyleTable(std::span<const HostStyleRecord> records, ExportFontTable& fonts);
  ExportStyleTable(const ExportStyleTable&) = delete;
  ExportStyleTable& operator=(const ExportStyleTable&) = delete;

  /// By the host's style number; 0 and numbers beyond the list mean the default style. Null without styles.
  const ExportStyleEntry* Find(uint32_t number) const {
    return byNumber_.empty() ? nullptr : byNumber_[number < byNumber_.size() ? number : 0];
  }
  // The same, but null for a style of the other type.
  const ExportStyleEntry* ParagraphStyle(uint32_t number) const;
  const ExportStyleEntry* CharacterStyle(uint32_t number) const;
  const ExportStyleEntry* DefaultParagraphStyle() const { return ParagraphStyle(0); }

  /// In the host's order.
  const std::vector<ExportStyleEntry>& Entries() const { return entries_; }

 private:
  void ReadHostStyles(std::span<const HostStyleRecord> records);
  void ChooseDefaultStyle();
  void FoldTenthTocLevel();
  ExportStyleEntry* LastTocStyle(HostTocStyle style);
  void Merge(ExportStyleEntry& entry, const ExportStyleEntry& into);
  void LinkBases();
  void BreakBaseCycles();
  size_t IndexOf(const ExportStyleEntry& entry) const { return &entry - entries_.data(); }

  std::vector<ExportStyleEntry> entries_;
  std::vector<const ExportStyleEntry*> byNumber_;
};

}  // namespace nq::exp

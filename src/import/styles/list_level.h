// One level of a list definition, and the analysis of its level text.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/word_values.h"
#include "import/format/paragraph_properties.h"
#include "import/format/run_properties.h"

namespace nq {

inline constexpr int kListLevelCount = 9;
constexpr bool IsListLevel(int ilvl) { return ilvl >= 0 && ilvl < kListLevelCount; }

/// Far above what Word allows. Every list item repeats the text, so it must not be left unbounded.
inline constexpr size_t kMaxLevelTextLength = 255;

/// A `w:lvlText` such as "%1.%2)", taken apart at the placeholder of its own level.
struct LevelText {
  std::u16string text;  // without the placeholders of deeper levels
  size_t own = std::u16string::npos;
  bool showsHigherLevels = false;  // a placeholder of a higher level stands before the own one
  std::u16string prefix;           // what the host shows before the number
  std::u16string suffix;           // and after it

  static LevelText Analyse(std::u16string_view source, int ilvl);

  bool HasNumber() const { return own != std::u16string::npos; }
  /// The text up to the first placeholder.
  std::u16string_view Literal() const;

  /// Sets the prefix to what this text puts between the text of the level above and its own number.
  void TakePrefixAfter(const LevelText& above);
  /// The text just before the own number, less what the host already shows as the suffix of `parent`.
  std::u16string_view PrefixUnder(const LevelText& parent) const;
  /// The text before the own number, with `shown[k]` in place of the placeholder of level k; an empty one
  /// takes the separator after it along. No longer than a level text.
  std::u16string ShowHead(std::span<const std::u16string, kListLevelCount> shown) const;
};

struct ImportedLevel {
  int32_t start = 1;
  NumberFormat format = NumberFormat::decimal;
  int32_t restart = 0;  // the deepest level, from 1, after which this one starts again; 0 for never
  LevelSuffix suffix = LevelSuffix::tab;
  bool isLegal = false;
  LevelText text;
  ParagraphPropertyList paragraph;
  RunPropertyList run;

  NumberFormat ShownFormat() const { return isLegal ? NumberFormat::decimal : format; }
};

/// A level's number as a level text shows it: letters and Roman numerals as such, nothing for "none" and
/// bullets, and any other format in decimal digits.
std::u16string ShowListNumber(NumberFormat format, int64_t value);

/// Reads the children of a `w:lvl`.
ImportedLevel ReadLevel(const Element& element, int ilvl, FontList& fonts);

}  // namespace nq

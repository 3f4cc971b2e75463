// What the settings part, and the version of the program that wrote the document, change about an import.
#pragma once

#include <cstdint>
#include <string_view>

#include "import/parts/formula_separators.h"

namespace nq {

class Element;
class Theme;

struct DocumentSettings {
  static constexpr uint32_t kDefaultTabInterval = 720;

  uint32_t defaultTabInterval = kDefaultTabInterval;  // twips; 0 for no default stops
  bool evenAndOddHeaders = false;
  bool bordersSurroundHeader = false;
  bool bordersSurroundFooter = false;
  FormulaSeparators separators;

  bool writtenByThisFilter = false;
  /// Spacing in the manner of HTML: automatic spacing is 14 points, and two paragraphs are as far apart as
  /// the larger of their spaces. Else automatic spacing is the one written beside it, and the spaces add up.
  bool htmlAutoSpacing = true;
  bool hangingIndentTab = true;        // the start indent is a tab stop
  bool cellMarginClearsBorder = true;  // a row's first margin is at least half its border
  bool indentPlacesBorder = false;     // a table's indent is that of its edge, not of its first cell's text
};

/// `root` is null for a package without settings. `application` is the name from the extended properties,
/// whose version wins over the one in the settings. The colours of `theme` are mapped as the settings ask.
DocumentSettings ImportSettings(const Element* root, std::u16string_view application, Theme& theme);

}  // namespace nq

// Reading the styles part into a style sheet.
#pragma once

#include <string_view>
#include <vector>

#include "import/styles/style_names.h"
#include "import/styles/style_sheet.h"

namespace nq {

class StyleSheet::Reader {
 public:
  Reader(StyleSheet& sheet, FontList& fonts) : sheet_(sheet), fonts_(fonts) {}

  void ReadStyles(const Element& root);

 private:
  /// What a style says of other styles, which may come later in the part.
  struct References {
    std::u16string_view basedOn;
    std::u16string_view next;
  };

  void ReadDocDefaults(const Element& element);
  void ReadStyle(const Element& element);
  void ReadStyleChild(const Element& child, ImportedStyle& style, References& references);
  void ReadTableStyleCondition(const Element& element, ImportedStyle& style);
  void ReadStyleProperties(const Element& child, StyleProperties& properties);
  void Classify(ImportedStyle& style, std::u16string_view id, bool isDefault);
  ImportedStyle& AddStyleRecord();

  void ResolveReferences();
  void ResolveStyleInheritance();
  void Inherit(ImportedStyle& style);
  void ChooseDefaultParagraphStyle();
  void NumberHostStyles();

  ImportedStyle& Style(StyleIndex index) { return sheet_.styles_[index - 1]; }

  StyleSheet& sheet_;
  FontList& fonts_;
  StyleNames names_;
  std::vector<References> references_;  // one per style
  StyleIndex normalStyle_ = kNoStyle;
};

}  // namespace nq

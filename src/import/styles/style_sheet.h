// The document defaults and the styles, with their inheritance resolved.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "import/styles/imported_style.h"

namespace nq {

/// Constant once read.
class StyleSheet {
 public:
  /// Reads the styles part; null when there is none or it cannot be parsed. Its tree must outlive the sheet.
  StyleSheet(const Element* root, FontList& fonts);

  bool IsEmpty() const { return styles_.empty(); }
  const std::vector<ImportedStyle>& Styles() const { return styles_; }
  const Formats& Defaults() const { return defaults_; }

  /// The first style with this `w:styleId`, or null.
  const ImportedStyle* FindStyleById(std::u16string_view id) const;
  /// Null for kNoStyle.
  const ImportedStyle* At(StyleIndex index) const {
    return index == kNoStyle ? nullptr : &styles_[index - 1];
  }
  /// Null only when the sheet is empty.
  const ImportedStyle* DefaultParagraphStyle() const { return At(defaultParagraphStyle_); }

  /// The host's number for a paragraph's style; that of the default style for kNoStyle, 0 without styles.
  uint16_t HostParagraphStyle(StyleIndex paragraphStyle) const;
  /// The host's number for a run's style, which is the paragraph's unless the run has a character style.
  uint16_t HostRunStyle(StyleIndex runStyle, StyleIndex paragraphStyle) const;

 private:
  class Reader;

  Formats defaults_;
  std::vector<ImportedStyle> styles_;
  std::unordered_map<std::u16string_view, StyleIndex> byId_;  // the ids are views of the tree
  StyleIndex defaultParagraphStyle_ = kNoStyle;
  StyleIndex defaultCharacterStyle_ = kNoStyle;
};

/// Makes the formats those of a paragraph or table style, as outside tables. False for a style of another
/// type.
bool ApplyParagraphStyle(const ImportedStyle& style, Formats& formats);

/// Adds the style's properties to the formats, as inside tables, where they start from the table's.
void OverlayParagraphStyle(const ImportedStyle& style, Formats& formats, ApplyMode mode);

/// What `w:rStyle` does.
void ApplyCharacterStyle(const ImportedStyle& style, CharFormat& format);

}  // namespace nq

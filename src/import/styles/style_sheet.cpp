/*
 * Builds the sheet through its reader, then answers look-ups by id, by index and by host number.
 * Of the functions that put a style to use, ApplyParagraphStyle replaces the formats with the
 * style's finished ones, while the other two lay the style's properties over formats that are
 * already there.
 */
#include "import/styles/style_sheet.h"

#include "import/styles/style_reader.h"

namespace nq {

StyleSheet::StyleSheet(const Element* root, FontList& fonts) {
  defaults_.run.SetAllFonts(fonts.DefaultFont());
  if (root && root->WordName() == El::styles) Reader(*this, fonts).ReadStyles(*root);
}

const ImportedStyle* StyleSheet::FindStyleById(std::u16string_view id) const {
  const auto found = byId_.find(id);
  return found == byId_.end() ? nullptr : At(found->second);
}

uint16_t StyleSheet::HostParagraphStyle(StyleIndex paragraphStyle) const {
  const ImportedStyle* style = paragraphStyle == kNoStyle ? DefaultParagraphStyle() : At(paragraphStyle);
  return style ? style->hostNumber : 0;
}

uint16_t StyleSheet::HostRunStyle(StyleIndex runStyle, StyleIndex paragraphStyle) const {
  // The default character style counts as none, so such a run takes its paragraph's number, as
  // does one whose style does not go to the host.
  const ImportedStyle* style = runStyle == defaultCharacterStyle_ ? nullptr : At(runStyle);
  return style && style->goesToHost ? style->hostNumber : HostParagraphStyle(paragraphStyle);
}

bool ApplyParagraphStyle(const ImportedStyle& style, Formats& formats) {
  if (style.type != StyleType::paragraph && style.type != StyleType::table) return false;
  formats = style.formats;
  return true;
}

void OverlayParagraphStyle(const ImportedStyle& style, Formats& formats, ApplyMode mode) {
  style.properties.ApplyTo(formats, mode);
}

void ApplyCharacterStyle(const ImportedStyle& style, CharFormat& format) {
  ApplyRunProperties(format, style.properties.run, ApplyMode::kStyle);
  format.style = style.index;
}

}  // namespace nq

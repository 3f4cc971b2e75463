// Reading `w:rPr`: straight into a format, or into a list of changes that styles and list levels keep.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "import/format/char_format.h"
#include "import/format/flag_changes.h"

namespace nq {

class Element;

/// What `w:rFonts` says of one slot. A font without a theme font ends an inherited theme font.
struct RunFontChange {
  bool given = false;
  std::optional<FontId> font;
  std::optional<ThemeFontSlot> themeFont;
};

/// The members of CharFormat that a stored `w:rPr` gives.
struct RunPropertyList {
  FlagChanges<CharFlag> flags;
  std::optional<FontHint> hint;
  std::optional<UnderlineStyle> underline;
  std::optional<RunVerticalAlign> verticalAlign;
  std::array<RunFontChange, kFontSlotCount> fonts;
  std::optional<uint32_t> size;
  std::optional<uint32_t> sizeCs;
  std::optional<int32_t> position;
  std::optional<RunColor> color;
  std::optional<Color> highlight;
  std::optional<Shading> shading;
  std::optional<uint32_t> language;
  std::optional<uint32_t> languageEastAsia;
  std::optional<uint32_t> languageBidi;

  /// Where both give a property, `later` holds.
  void Merge(const RunPropertyList& later);
};

/// Applies one child of a run's own `w:rPr`. `w:rStyle` is left to the caller.
void ReadRunProperty(const Element& child, CharFormat& format, FontList& fonts);

RunPropertyList CollectRunProperties(const Element& rPr, FontList& fonts);

enum class ApplyMode {
  kPlain,
  kStyle,         // bold, italic, caps, strike and vanish toggle
  kDefaultStyle,  // as kStyle; and 12 points give way to a size that a table style has set
};

void ApplyRunProperties(CharFormat& format, const RunPropertyList& list, ApplyMode mode);

}  // namespace nq

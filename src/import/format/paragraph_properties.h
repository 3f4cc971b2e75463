// Reading `w:pPr`: straight into a format, or into a list of changes that styles and list levels keep.
#pragma once

#include <cstdint>
#include <optional>

#include "import/format/flag_changes.h"
#include "import/format/paragraph_format.h"

namespace nq {

class Element;

/// The members of ParagraphFormat that a stored `w:pPr` gives.
struct ParagraphPropertyList {
  FlagChanges<ParagraphFlag> flags;
  std::optional<int32_t> numId;
  std::optional<int32_t> ilvl;
  Flags<Indent> ownIndents;

  std::optional<int32_t> start;
  std::optional<int32_t> end;
  std::optional<int64_t> firstLine;
  std::optional<int32_t> startChars;
  std::optional<int32_t> endChars;
  std::optional<int64_t> firstLineChars;

  std::optional<uint32_t> before;
  std::optional<uint32_t> after;
  std::optional<int32_t> beforeLines;
  std::optional<int32_t> afterLines;
  std::optional<int32_t> line;
  std::optional<LineRule> lineRule;

  std::optional<Jc> justification;
  std::optional<TextDirection> textDirection;
  std::optional<TextAlignment> textAlignment;
  std::optional<TextboxTightWrap> textboxTightWrap;
  std::optional<uint8_t> outlineLevel;
  std::optional<int32_t> divId;
  std::optional<Flags<TableCondition>> cnfStyle;

  BorderSet borders = BorderSet::Unset();
  std::optional<Shading> shading;
  TabStops tabs;

  /// Where both give a property, `later` holds.
  void Merge(const ParagraphPropertyList& later);
};

/// Applies one child of a paragraph's own `w:pPr`. `w:pStyle`, `w:rPr` and `w:sectPr` are left to the caller,
/// and so is the list level that `w:numPr` names.
void ReadParagraphProperty(const Element& child, ParagraphFormat& format);

/// A paragraph's own `w:cnfStyle` counts only inside a table, so its reader decides whether to keep it.
Flags<TableCondition> ReadCnfStyle(const Element& cnfStyle);

ParagraphPropertyList CollectParagraphProperties(const Element& pPr);

void ApplyParagraphProperties(ParagraphFormat& format, const ParagraphPropertyList& list);

/// The same for the list of a list level, which leaves the format's own indents alone.
void ApplyListLevelProperties(ParagraphFormat& format, const ParagraphPropertyList& list);

}  // namespace nq

// A section as `w:sectPr` describes it. Lengths are twips.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/sides.h"
#include "core/word_values.h"
#include "hostdoc/format/section_record.h"
#include "import/format/borders.h"

namespace nq {

struct DocumentSettings;

struct SectionColumn {
  uint32_t width = 0;
  uint32_t spaceAfter = 0;
};

struct SectionColumns {
  static constexpr uint32_t kMaxCount = 45;

  uint32_t count = 1;
  bool equalWidth = true;
  bool separator = false;
  uint32_t spacing = 720;              // between equal columns
  std::vector<SectionColumn> unequal;  // `count` of them, unless the widths are equal

  bool AreUnequal() const { return count > 1 && !equalWidth; }
};

struct PageBorders {
  BorderSet sides;
  PageBorderDisplay display = PageBorderDisplay::allPages;
  PageBorderOffset offsetFrom = PageBorderOffset::text;
};

struct SectionRecord {
  static constexpr uint32_t kDefaultHeaderDistance = 720;

  SectionMark mark = SectionMark::nextPage;
  uint32_t pageWidth = 12240;
  uint32_t pageHeight = 15840;
  PageOrientation orientation = PageOrientation::portrait;
  Sides<int32_t> margins = Sides<int32_t>::All(1440);
  uint32_t headerDistance = kDefaultHeaderDistance;
  uint32_t footerDistance = kDefaultHeaderDistance;
  SectionColumns columns;
  PageBorders borders;

  NumberFormat pageNumberFormat = NumberFormat::decimal;
  int32_t pageNumberStart = 1;  // taken over from the section before, unless this one restarts
  bool restartsPageNumbers = false;

  bool hasTitlePage = false;
  PerSlot<std::u16string> headerParts;  // empty where the section names none

  /// Between the margins.
  int32_t ContentWidth() const;
  /// Of the first column.
  int32_t ColumnWidth() const;
};

/// Replaces the margins, distances and columns that leave no page by ones that do.
void FinishSectionRecord(SectionRecord& section);

/// Everything but the headers and footers. `previous` is the section before, if there is one.
HostSectionRecord BuildHostSection(const SectionRecord& section, const SectionRecord* previous,
                                   const DocumentSettings& settings, const Theme& theme);

}  // namespace nq

// The sections of the main text as the package has them: headers and footers are inherited unless they
// change.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "export/model/document_setup.h"
#include "hostdoc/format/section_record.h"

namespace nq::exp {

struct HeaderFooter {
  const HostBlockChain* story = nullptr;  // null: no part of its own
  std::span<const HostObject> pageObjects;
};

struct ExportSection {
  const HostSectionRecord* host = nullptr;
  PageGeometry page;
  int32_t headerDistance = 0;
  int32_t footerDistance = 0;
  std::optional<uint32_t> pageNumberStart;  // where the numbering restarts
  bool hasTitlePage = false;
  PerSlot<HeaderFooter> slots;
};

struct SectionEnd {
  size_t section = 0;  // index of an ExportSection
  uint32_t last = 0;   // position in the block
};

/// How one block of the main text is divided.
struct BlockSections {
  std::vector<SectionEnd> ends;  // ascending; each is followed by a section break
  size_t rest = 0;               // the section of the text after them
};

/// Borrows from the setup that it was built from.
struct ExportSections {
  std::vector<ExportSection> list;  // never empty
  std::vector<BlockSections> blocks;
  bool evenAndOddHeaders = false;

  /// The page borders that decide for the whole document whether they surround headers and footers.
  const HostPageBorders* LeadingPageBorders() const;
};

/// Fails with 2 for section ranges that do not fit the section records.
ExportSections BuildExportSections(const DocumentSetup& setup);

}  // namespace nq::exp

// The parts of a package that are read before its text, and that the text refers to.
#pragma once

#include <memory>
#include <optional>

#include "import/fonts/font_list.h"
#include "import/ooxml/theme.h"
#include "import/parts/document_settings.h"
#include "import/parts/source_package.h"
#include "import/styles/numbering.h"
#include "import/styles/style_sheet.h"
#include "platform/fonts.h"

namespace nq {

/// A part that the package may lack.
class OptionalRoot {
 public:
  explicit OptionalRoot(std::optional<ParsedPart> part) : part_(std::move(part)) {
    if (part_) root_ = part_->Root();
  }

  /// Null without the part.
  const Element* Get() const { return root_ ? &*root_ : nullptr; }

 private:
  std::optional<ParsedPart> part_;
  std::optional<Element> root_;
};

/// The parts that are read before the first look through the main document, in the order of their reading,
/// which decides whose failure counts when several fail. Only the font list changes afterwards.
struct Catalogues {
  /// `application` is the name of the program that wrote the package.
  Catalogues(const SourcePackage& package, std::u16string_view application, uint64_t deviceContext);

  const OptionalRoot fontTablePart;
  Theme theme;
  const std::unique_ptr<platform::FontSource> installedFonts;
  FontList fonts;  // with the theme's fonts, which the font table names
  const OptionalRoot settingsPart;
  const DocumentSettings settings;
};

/// The lists and styles, which are read after the first look through the main document.
struct ListsAndStyles {
  ListsAndStyles(const SourcePackage& package, FontList& fonts);

  const Numbering numbering;
  const OptionalRoot stylesPart;  // table styles are read from it when a table first uses them
  const StyleSheet styles;
};

}  // namespace nq

// The package being written, with its main part, and the parts that hang on one of the two.
#pragma once

#include <cstdint>
#include <string_view>

#include "package/package_writer.h"

namespace nq::exp {

struct ExportPackage {
  /// Adds "/word/document.xml" with an empty w:document.
  ExportPackage();

  CDoxPackage package;
  CDoxPackagePart& mainPart;
};

struct AddedPart {
  CDoxPackagePart& part;
  uint32_t relationship;  // its number in the main part; 0 for the parts of document properties
};

/// Adds a header, a footer or one of the document's single parts, with the root element and the relationship
/// that its type requires.
AddedPart AddPackagePart(ExportPackage& target, std::u16string_view name, ContentType type);

}  // namespace nq::exp

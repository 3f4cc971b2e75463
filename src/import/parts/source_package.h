// The package that is being imported, and the parts in it that every document may have.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/bytes.h"
#include "import/sax/element.h"
#include "package/package_reader.h"

namespace nq {

enum class WellKnownPart : uint8_t {
  kMainDocument,
  kStyles,
  kTheme,
  kSettings,
  kFontTable,
  kCoreProperties,
  kExtendedProperties,
  kCustomProperties,
  kNumbering,
};

class SourcePackage {
 public:
  /// `bytes` must outlive the package. One that names no main document is invalid input.
  explicit SourcePackage(ByteView bytes);

  const PackageReader& Reader() const { return reader_; }
  const Relationships& MainRelationships() const { return mainRelationships_; }

  /// Nothing when the archive has no such part. Fails for one that is damaged or is not XML.
  std::optional<ParsedPart> ParsePart(std::u16string_view name) const;
  std::optional<ParsedPart> ParsePart(WellKnownPart part) const {
    return ParsePart(names_[static_cast<size_t>(part)]);
  }

 private:
  void ResolveWellKnownParts();
  std::u16string FindMainDocument() const;

  PackageReader reader_;
  Relationships mainRelationships_;
  std::array<std::u16string, static_cast<size_t>(WellKnownPart::kNumbering) + 1> names_;
};

}  // namespace nq

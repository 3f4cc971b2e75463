// Exporting a host document through QV_Export, and reading the package back.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "qvdocx/qvdocx.h"
#include "support/host_document.h"
#include "support/import.h"
#include "support/xml_query.h"

namespace nq::test {

/// With neither margins nor a page colour given.
QV_Parameters ExportParametersWith(uint32_t options = kUsualOptions);

class Exported {
 public:
  Exported() = default;
  explicit Exported(Bytes archive) : package(std::move(archive)) {}

  // Parts go by their entry names, such as "word/styles.xml". Asking for one that is missing throws.
  bool Has(const std::string& part) const;
  Bytes Data(const std::string& part) const;
  /// Valid as long as this object.
  xml::Node Root(const std::string& part) const;
  xml::Node Body() const { return Find(Root(Docx::kMainPart), "body"); }

  uint16_t result = QV_OK;
  Bytes package;  // empty after a failure

 private:
  mutable std::map<std::string, CDoxDomTree> trees_;
};

/// Gives a failure back in `result`. A null `parameters` is a host that gives no parameter block.
Exported TryExport(ByteView image, const QV_Parameters* parameters);
inline Exported TryExport(ByteView image, const QV_Parameters& parameters = ExportParametersWith()) {
  return TryExport(image, &parameters);
}
inline uint16_t ExportResult(const HostDocument& document) { return TryExport(document.Save()).result; }

// These throw for a failure.
Exported Export(const HostDocument& document, const QV_Parameters& parameters = ExportParametersWith());
/// Hands back all that the import returned: page values, properties and protection.
Exported Export(const Imported& imported);
inline Exported RoundTrip(const Docx& package, uint32_t options = kUsualOptions) {
  return Export(Import(package, options));
}
/// Imports and exports a package that was exported before.
Exported RoundTrip(const Exported& exported, uint32_t options = kUsualOptions);

/// The parts of a package by name, their relationship ids made alike: each export numbers its relationships
/// on from those of the export before.
std::map<std::string, std::string> PartsWithoutRelationshipNumbers(ByteView package);

}  // namespace nq::test

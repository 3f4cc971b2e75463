/*
 * Exports a document and holds the outcome to its contract: the handle must agree with the result
 * code, the block must open as a ZIP archive, and the filter's own XML parts must parse. The
 * result code goes back to the caller, which decides what failures it accepts.
 */
#include "round_trip.h"

#include <cstdio>
#include <cstdlib>

#include "core/global_block.h"
#include "package/zip_package.h"
#include "xml/tree.h"

namespace nq::fuzz {
namespace {

/// The XML of a host's control is its own affair, and passes unchecked.
bool IsOwnXmlPart(std::string_view name) {
  return (name.ends_with(".xml") || name.ends_with(".rels")) && !name.starts_with("customXML/");
}

}  // namespace

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "does not hold: %s\n", what);
  std::abort();
}

uint16_t ExportAndCheck(QV_Block document, const QV_Parameters* parameters) {
  QV_Block handle = nullptr;
  const uint16_t result = QV_Export(document, QV_NO_FILE, &handle, parameters, nullptr);
  const CGlobalBlock package(handle);
  Require((result == QV_OK) == (handle != nullptr), "there is a package exactly when the export succeeds");
  if (result != QV_OK) return result;

  const LockedBlock bytes(handle);
  const std::optional<ZipPackage> archive = ZipPackage::Open(bytes.View());
  Require(archive.has_value(), "the package is a ZIP archive");
  for (const auto& [name, part] : archive->Entries()) {
    // The tree is dropped: the check rests on the exception that malformed XML raises, which
    // nothing here catches.
    if (IsOwnXmlPart(name)) CDoxDomTree::Parse(part.GetData());
  }
  return result;
}

}  // namespace nq::fuzz

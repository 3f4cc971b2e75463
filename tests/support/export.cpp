/*
 * Passes a host document's bytes through QV_Export and wraps the returned package for tests to
 * look into. All exports run through TryExport, which keeps the result code; the Export overloads
 * turn any code but QV_OK into an exception. A round trip imports an exported package again and
 * hands what came back to a second export.
 */
#include "support/export.h"

#include <regex>
#include <stdexcept>

#include "core/text.h"
#include "package/package_reader.h"
#include "package/zip_package.h"

namespace nq::test {
namespace {

Exported Succeeded(Exported exported) {
  if (exported.result != QV_OK) {
    throw std::runtime_error("the export failed with " + std::to_string(exported.result));
  }
  return exported;
}

CGlobalBlock BlockOf(const std::optional<Bytes>& bytes) {
  return bytes ? CGlobalBlock(*bytes) : CGlobalBlock();
}

}  // namespace

// The import's parameters start zeroed, so margins and background need their own constants to
// count as not given.
QV_Parameters ExportParametersWith(uint32_t options) {
  QV_Parameters parameters = ImportParametersWith(options);
  parameters.leftMargin = parameters.topMargin = QV_MARGIN_NOT_GIVEN;
  parameters.rightMargin = parameters.bottomMargin = QV_MARGIN_NOT_GIVEN;
  parameters.background = QV_NO_BACKGROUND;
  return parameters;
}

bool Exported::Has(const std::string& part) const {
  return PackageReader(package).OpenPartByName(FromUtf8(part)) != nullptr;
}

Bytes Exported::Data(const std::string& part) const {
  const PackageReader reader(package);
  const Part* found = reader.OpenPartByName(FromUtf8(part));
  if (!found) throw std::out_of_range("no part " + part);
  return found->GetData();
}

// Parses a part on the first request and keeps the tree in `trees_`, since the returned node
// refers into it. A std::map does not move its elements when others are added, so earlier nodes
// outlast requests for further parts. A later change to `package` does not reach a part already
// parsed.
xml::Node Exported::Root(const std::string& part) const {
  if (!trees_.contains(part)) trees_.emplace(part, CDoxDomTree::Parse(Data(part)));
  return trees_.at(part).Root();
}

Exported TryExport(ByteView image, const QV_Parameters* parameters) {
  QV_Block handle = nullptr;
  // The temporary block with the image lives until the end of this statement, and so through the
  // whole call.
  const uint16_t result = QV_Export(CGlobalBlock(image).Handle(), QV_NO_FILE, &handle, parameters, nullptr);
  // Frees the returned block at the end of the function, after its bytes have been copied into
  // `exported`.
  const CGlobalBlock owner(handle);
  Exported exported(ToBytes(LockedBlock(handle).View()));
  exported.result = result;
  return exported;
}

Exported Export(const HostDocument& document, const QV_Parameters& parameters) {
  return Succeeded(TryExport(document.Save(), parameters));
}

// The import's copies of the properties are put into new blocks, because TryImport clears those
// slots of the parameters. The parameters hold only handles and a pointer, so the blocks and
// `permissions` must stay alive until TryExport returns.
Exported Export(const Imported& imported) {
  if (!imported.image) throw std::runtime_error("the import failed with " + std::to_string(imported.result));
  const CGlobalBlock title = BlockOf(imported.title);
  const CGlobalBlock core = BlockOf(imported.coreProperties);
  const CGlobalBlock custom = BlockOf(imported.customProperties);
  const std::u16string permissions =
      imported.permissionString ? ByteReader(*imported.permissionString).TerminatedText() : u"";

  QV_Parameters parameters = imported.parameters;
  parameters.title = title.Handle();
  parameters.coreProperties = core.Handle();
  parameters.customProperties = custom.Handle();
  // Without a permission string this points to an empty string and is not null.
  parameters.password = permissions.c_str();
  return Succeeded(TryExport(*imported.image, parameters));
}

// TryImport does not throw, so a failed import shows up as the missing image that Export checks
// for.
Exported RoundTrip(const Exported& exported, uint32_t options) {
  return Export(TryImport(exported.package, ImportParametersWith(options)));
}

// Both "rId7" and "rId12" become "rId", in the relationship parts as well as in the parts that
// refer to them. Packages that differ only in this numbering therefore compare equal, but so do
// two whose references are swapped.
std::map<std::string, std::string> PartsWithoutRelationshipNumbers(ByteView package) {
  const std::regex number("rId[0-9]+");
  const ZipPackage zip = ZipPackage::Open(package).value();
  std::map<std::string, std::string> parts;
  for (const auto& [name, part] : zip.Entries())
    parts[std::string(name)] = std::regex_replace(std::string(AsChars(part.GetData())), number, "rId");
  return parts;
}

}  // namespace nq::test

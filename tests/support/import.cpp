/*
 * Runs a package through QV_Import and gathers what comes back into one value that owns its
 * memory. Returned blocks are copied and freed at once, and the document view is then read from
 * the copied image. TryImport reports a failure in the result, while Import throws for it; the
 * lookups by text serve the checks that follow.
 */
#include "support/import.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/text.h"

namespace nq::test {
namespace {

// A null handle gives no value, which keeps a missing block apart from an empty one. The bytes are
// copied before `owner` frees the block.
std::optional<Bytes> TakeBlock(QV_Block handle) {
  if (!handle) return std::nullopt;
  const CGlobalBlock owner(handle);
  return ToBytes(LockedBlock(handle).View());
}

}  // namespace

QV_Parameters ImportParametersWith(uint32_t options) {
  QV_Parameters parameters{};
  parameters.version = QV_INTERFACE_VERSION;
  parameters.options = options;
  return parameters;
}

uint32_t ImportedBlock::PositionOf(std::u16string_view part) const {
  const size_t at = text.find(part);
  if (at == std::u16string::npos)
    throw std::out_of_range("no '" + ToUtf8(part) + "' in '" + ToUtf8(Text()) + "'");
  return static_cast<uint32_t>(at + 1);
}

// Finds the run that holds the first character of the piece; the rest of the piece may lie in
// later runs.
const BlockRun& ImportedBlock::RunOf(std::u16string_view part) const {
  const uint32_t position = PositionOf(part);
  const auto run =
      std::find_if(runs.begin(), runs.end(), [&](const BlockRun& r) { return r.End() > position; });
  return runs.at(run - runs.begin());
}

std::u16string ImportedBlock::RevisedText(HostRevisionKind kind) const {
  std::u16string joined;
  for (const HostRevisionRecord& revision : revisions) {
    if (revision.kind == kind) joined += TextIn(revision);
  }
  return joined;
}

std::u16string Imported::Text() const {
  std::u16string joined;
  for (const HostBlockView& block : blocks) joined.append(block.text, 0, block.Length());
  return joined;
}

Imported TryImport(ByteView package, const QV_Parameters& parameters) {
  Imported imported;
  // A reference into the result, so the page values that the import writes stay there for a later
  // export.
  QV_Parameters& block = imported.parameters = parameters;
  // Carries the interface version in and the handle of the host document out.
  uint64_t slot = QV_INTERFACE_VERSION;
  imported.result = QV_Import(CGlobalBlock(package).Handle(), QV_NO_FILE, nullptr, &slot, &block, 0);

  imported.title = TakeBlock(block.title);
  imported.coreProperties = TakeBlock(block.coreProperties);
  imported.customProperties = TakeBlock(block.customProperties);
  imported.permissionString = TakeBlock(block.permissionString);
  // These blocks are freed by now, so no copy of the parameters may keep their handles.
  block.title = block.coreProperties = block.customProperties = block.permissionString = nullptr;
  if (std::optional<Bytes> image = TakeBlock(reinterpret_cast<QV_Block>(slot))) {
    // The view borrows from these bytes, so they move to their final place before it is read.
    // Copies of the result share them and keep them alive.
    imported.image = std::make_shared<const Bytes>(std::move(*image));
    static_cast<HostDocumentView&>(imported) = HostDocumentView::Read(*imported.image);
  }
  return imported;
}

Imported Import(const Docx& package, const QV_Parameters& parameters) {
  Imported imported = TryImport(package.Save(), parameters);
  if (imported.result != QV_OK)
    throw std::runtime_error("the import failed with " + std::to_string(imported.result));
  return imported;
}

}  // namespace nq::test

/*
 * Runs one export from the host's arguments to the delivered package. RunExport checks the
 * arguments, has WritePackage build the archive in memory, and only then hands it to the file or
 * the package slot. The stories share one ExportContext, so what they record there can reach the
 * parts written after them.
 */
#include "export/exporter.h"

#include "core/caller_memory.h"
#include "core/global_block.h"
#include "export/controls/control_writer.h"
#include "export/engine/story_parts.h"
#include "export/objects/object_writer.h"
#include "export/parts/format_parts.h"
#include "export/parts/property_parts.h"
#include "export/parts/settings_part.h"

namespace nq::exp {
namespace {

StorySettings SettingsOfStories(const ExportSections& sections, const ExportContext& context) {
  // Null when there are no leading borders; both border settings are then false.
  const HostPageBorders* borders = sections.LeadingPageBorders();
  return {
      .evenAndOddHeaders = sections.evenAndOddHeaders,
      .bordersDoNotSurroundHeader = borders && !borders->flags.Has(HostPageBorderFlag::kSurroundsHeader),
      .bordersDoNotSurroundFooter = borders && !borders->flags.Has(HostPageBorderFlag::kSurroundsFooter),
      .editableRangeWritten = context.wroteEditableRange,
  };
}

ZipWriter WritePackage(const DocumentSetup& setup) {
  const ExportSections sections = BuildExportSections(setup);
  const std::unique_ptr<platform::FontSource> fonts =
      platform::OpenSystemFonts(setup.parameters.deviceContext);
  // Receives a reference to the font source, so `fonts` is declared first and destroyed last.
  FormatTables formats(setup.DocData().styles, *fonts);
  ControlWriter controls;
  ExportContext context{setup, formats, controls};

  ExportPackage target;
  ExportCoreProperties(target, setup);
  ExportAppProperties(target, setup);
  ExportCustomProperties(target, setup);
  WriteStylesPart(target, formats, setup.DocData().strings);
  ObjectWriter objects(setup, sections, target.package);
  const std::vector<HeaderFooterRelations> headers = WriteHeadersFooters(target, sections, objects, context);
  WriteDocumentPart(target.mainPart, sections, headers, objects, context);
  WriteNumberingPart(target, formats);
  WriteFontTable(target, formats.fonts);
  // Must follow the headers and the document part: they are the only writers given the context,
  // and SettingsOfStories reads wroteEditableRange from it.
  ExportSettings(target, setup, SettingsOfStories(sections, context));
  return target.package.Save();
}

}  // namespace

void CExport::RunExport() {
  // The slot reads 0 until delivery has succeeded, since an error thrown on the way skips the
  // second StoreSize.
  StoreSize(0);
  const LockedBlock document(arguments_.document);
  ValidateExportParameters(document.View());
  const ZipWriter archive =
      WritePackage(ReadDocumentSetup(document.View(), ReadExportParameters(arguments_.parameters)));
  // Worked out before delivery, so that an error here leaves the host's file and slot untouched.
  const auto size = Narrow<uint32_t>(archive.GetArchiveSize());
  DeliverPackage(archive);
  StoreSize(size);
}

void CExport::ValidateExportParameters(ByteView document) const {
  ValidateHostDocumentHeader(document);
  // The package slot matters only without a file. Testing it here spares a whole export that could
  // not be delivered.
  if (arguments_.file == platform::kNoFile && IsBadWriteMemory(arguments_.packageSlot, sizeof(BlockHandle))) {
    ThrowError(ErrorCode::kUnwritable);
  }
  // Such a file would keep what stands after its position, with the package behind it.
  if (arguments_.file != platform::kNoFile && platform::AppendsAlways(arguments_.file))
    ThrowError(ErrorCode::kUnwritable);
}

void CExport::DeliverPackage(const ZipWriter& archive) const {
  if (arguments_.file == platform::kNoFile) {
    *arguments_.packageSlot = archive.SaveToBlock().HandOver();
    return;
  }
  const Bytes bytes = archive.Save();
  // The caller's document stays whole until the package is sure to fit, and is cut only after it was written.
  if (!platform::ReserveFileSpace(arguments_.file, bytes.size()) ||
      !platform::WriteFileFully(arguments_.file, bytes))
    ThrowError(ErrorCode::kUnwritable);
  // A pipe cannot be cut, and need not be.
  platform::CutFile(arguments_.file);
}

void CExport::StoreSize(uint32_t size) const {
  // The size is optional: a slot that cannot be written is passed over, whereas a bad package slot
  // is an error.
  if (!IsBadWriteMemory(arguments_.sizeSlot, sizeof(size))) *arguments_.sizeSlot = size;
}

}  // namespace nq::exp

#include "hostdoc/params/host_parameters.h"

#include <utility>

#include "core/caller_memory.h"
#include "core/numbers.h"
#include "core/text.h"
#include "hostdoc/format/doc_data.h"

namespace nq {
namespace {

std::u16string_view CallerTextOrEmpty(const char16_t* text) {
  return ReadCallerText(text).value_or(std::u16string_view());
}

void ReadHostSettings(const QV_Parameters& block, HostSettings& settings) {
  settings.options = Flags<HostOption>::FromBits(block.options);
  settings.window = HostWindow(block.window);
  settings.deviceContext = block.deviceContext;
  settings.documentLocation = CallerTextOrEmpty(block.documentLocation);
}

std::optional<std::vector<std::u16string>> ReadFieldNames(const char16_t* list) {
  auto name = ReadCallerText(list);
  if (!name) return std::nullopt;
  std::vector<std::u16string> names;
  for (; name && !name->empty(); name = ReadCallerText(name->data() + name->size() + 1))
    names.emplace_back(*name);
  return names;
}

void ReadHostDocumentProperties(const QV_Parameters& block, ExportParameters& parameters) {
  if (parameters.options.Has(HostOption::kExchangeTitle)) {
    const LockedBlock title(block.title);
    const size_t length = title.View().size() / sizeof(char16_t);
    if (title.View().size() > sizeof(char16_t)) parameters.title = ByteReader(title.View()).FixedText(length);
  }
  if (parameters.options.Has(HostOption::kExchangeCoreProperties)) {
    parameters.core = ParseCorePropertiesBlock(LockedBlock(block.coreProperties).View());
  }
  if (parameters.options.Has(HostOption::kExchangeCustomProperties)) {
    parameters.custom = ParsePropertiesBlock(LockedBlock(block.customProperties).View());
  }
}

void WritePageValues(QV_Parameters& block, const CDocData& docData) {
  block.pageWidth = docData.pageWidth;
  block.pageHeight = docData.pageHeight;
  block.leftMargin = static_cast<uint16_t>(docData.margins.left);
  block.topMargin = static_cast<uint16_t>(docData.margins.top);
  block.rightMargin = static_cast<uint16_t>(docData.margins.right);
  block.bottomMargin = static_cast<uint16_t>(docData.margins.bottom);
  block.background = ToUnderlying(docData.background);
  block.cleared = 0;
}

/// One block, or none, for each slot.
struct ReturnedBlocks {
  CGlobalBlock title;
  CGlobalBlock core;
  CGlobalBlock custom;
  CGlobalBlock permissionString;
};

void FillRequestedSlots(QV_Parameters& block, Flags<HostOption> options, ReturnedBlocks blocks) {
  using enum HostOption;
  if (options.Has(kExchangeTitle)) block.title = blocks.title.HandOver();
  if (options.Has(kExchangeCoreProperties)) block.coreProperties = blocks.core.HandOver();
  if (options.Has(kExchangeCustomProperties)) block.customProperties = blocks.custom.HandOver();
  if (options.Has(kReturnProtection)) block.permissionString = blocks.permissionString.HandOver();
}

void HandOverHostBlocks(QV_Parameters& block, std::u16string_view title, ImportedProperties properties) {
  const auto options = Flags<HostOption>::FromBits(block.options);
  FillRequestedSlots(block, options, {});  // what the host finds if one of the blocks cannot be made

  ReturnedBlocks blocks;
  if (!title.empty()) blocks.title = CopyStringToGlobal(title);
  blocks.core = CGlobalBlock(BuildCorePropertiesBlock(properties.core));
  blocks.custom = CGlobalBlock(BuildPropertiesBlock(properties.custom));
  if (properties.protection && options.Has(HostOption::kReturnProtection)) {
    block.protectionFlags = properties.protection->flags;
    blocks.permissionString = std::move(properties.protection->permissionString);
  }
  FillRequestedSlots(block, options, std::move(blocks));
}

}  // namespace

ImportParameters ReadImportParameters(const QV_Parameters* block) {
  ImportParameters parameters;
  if (!block) return parameters;
  // The import writes its page values back into the block.
  if (IsBadWriteMemory(block, sizeof(*block))) ThrowError(ErrorCode::kInvalidInput);
  ReadHostSettings(*block, parameters);
  parameters.version = uint16_t{block->version};
  parameters.sourceFile = CallerTextOrEmpty(block->documentFile);
  parameters.packageSize = block->packageSize;
  if (parameters.options.Has(HostOption::kImportFields))
    parameters.fieldNames = ReadFieldNames(block->fieldNames);
  return parameters;
}

void WriteBackImportParameters(QV_Parameters* block, const CDocData& docData, ImportedProperties properties) {
  if (!block) return;
  WritePageValues(*block, docData);
  HandOverHostBlocks(*block, docData.title, std::move(properties));
}

Color PageBackground(Color given) {
  switch (given) {
    case Color::kAutoText: return WindowColor();
    case Color::kAutoBackground:
    case Color::kNoBackground:
    case Color::kUnset: return Color::kNoBackground;
    default: return RgbOf(given);
  }
}

ExportParameters ReadExportParameters(const QV_Parameters* block) {
  ExportParameters parameters;
  if (!block) return parameters;
  if (IsBadReadMemory(block, sizeof(*block))) ThrowError(ErrorCode::kInvalidInput);
  ReadHostSettings(*block, parameters);
  parameters.pageWidth = block->pageWidth;
  parameters.pageHeight = block->pageHeight;
  parameters.margins = {static_cast<int16_t>(block->leftMargin), static_cast<int16_t>(block->topMargin),
                        static_cast<int16_t>(block->rightMargin), static_cast<int16_t>(block->bottomMargin)};
  if (const Color background{block->background}; background != Color::kNoBackground) {
    parameters.background = PageBackground(background);
  }
  parameters.protectionFlags = block->protectionFlags;
  if (block->password) parameters.password = ReadCallerText(block->password);
  ReadHostDocumentProperties(*block, parameters);
  return parameters;
}

}  // namespace nq

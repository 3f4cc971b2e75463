// The host's parameter block as typed values: what each road takes from it, and what the import gives back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/color.h"
#include "core/flags.h"
#include "core/global_block.h"
#include "core/sides.h"
#include "hostdoc/params/doc_properties.h"
#include "hostdoc/params/host_window.h"
#include "qvdocx/qvdocx.h"

namespace nq {

struct CDocData;

enum class HostOption : uint32_t {
  kExchangeTitle = QV_OPTION_TITLE,
  kHyperlinkFields = QV_OPTION_HYPERLINK_FIELDS,
  kSkipOleObjects = QV_OPTION_NO_OLE_OBJECTS,
  kImportFields = QV_OPTION_FIELDS,
  kExchangeCoreProperties = QV_OPTION_CORE_PROPERTIES,
  kBookmarkRanges = QV_OPTION_BOOKMARK_RANGES,  // else every bookmark becomes a point
  kExchangeCustomProperties = QV_OPTION_CUSTOM_PROPERTIES,
  kReturnProtection = QV_OPTION_PROTECTION,
  kFormControls = QV_OPTION_HOST_FORM_FIELDS,
};

/// What both roads take from the block.
struct HostSettings {
  Flags<HostOption> options;
  HostWindow window;
  uint64_t deviceContext = 0;  // for measuring fonts; 0 for the screen's
  std::u16string documentLocation;
};

struct ImportParameters : HostSettings {
  std::optional<uint16_t> version;  // nothing without a block
  std::u16string sourceFile;        // the last resort for the location: the folder of this file
  uint32_t packageSize = 0;         // of a package that is given by its address
  /// The keywords of the fields to import; nothing when the host gives no list or does not want fields.
  std::optional<std::vector<std::u16string>> fieldNames;
};

/// `block` may be null, here and below.
ImportParameters ReadImportParameters(const QV_Parameters* block);

struct ReturnedProtection {
  uint32_t flags = 0;
  CGlobalBlock permissionString;
};

/// What the import has found besides the document. Only what the host's options ask for is handed over.
struct ImportedProperties {
  CoreProperties core;
  std::vector<DocProperty> custom;
  std::optional<ReturnedProtection> protection;
};

/// Writes the page values and fills the slots, the title's from the document data. The host frees what is in
/// them; when memory runs out, it gets none of the blocks.
void WriteBackImportParameters(QV_Parameters* block, const CDocData& docData, ImportedProperties properties);

struct ExportParameters : HostSettings {
  uint32_t pageWidth = 0;  // a size of 0 or a negative margin: the document's value holds
  uint32_t pageHeight = 0;
  Sides<int16_t> margins = Sides<int16_t>::All(-1);
  std::optional<Color> background;  // none: not given, and the document's colour holds
  uint32_t protectionFlags = 0;
  /// The password or permission string: a secret, so it stays in the host's memory. Nothing when the host's
  /// text cannot be read.
  std::optional<std::u16string_view> password = std::u16string_view();
  std::optional<std::u16string> title;  // an empty one counts as given
  CoreProperties core;
  std::vector<DocProperty> custom;
};

ExportParameters ReadExportParameters(const QV_Parameters* block);

/// A page colour of the host as a plain colour, or `Color::kNoBackground`.
Color PageBackground(Color given);

}  // namespace nq

// Importing a package through QV_Import, and reading the result back.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/global_block.h"
#include "hostdoc/format/document_view.h"
#include "qvdocx/qvdocx.h"
#include "support/docx.h"

namespace nq::test {

/// The options of a host that keeps all that it can.
inline constexpr uint32_t kUsualOptions = QV_OPTION_TITLE | QV_OPTION_HYPERLINK_FIELDS | QV_OPTION_FIELDS |
                                          QV_OPTION_CORE_PROPERTIES | QV_OPTION_BOOKMARK_RANGES |
                                          QV_OPTION_CUSTOM_PROPERTIES | QV_OPTION_PROTECTION;

QV_Parameters ImportParametersWith(uint32_t options = kUsualOptions);

/// Questions about one block. Those by text take its first occurrence, and throw when there is none.
class ImportedBlock : public HostBlockView {
 public:
  explicit ImportedBlock(const HostBlockView& block) : HostBlockView(block) {}

  /// Without the final NUL.
  std::u16string Text() const { return text.substr(0, Length()); }
  /// 1-based.
  uint32_t PositionOf(std::u16string_view part) const;
  const BlockRun& RunOf(std::u16string_view part) const;
  const HostFontRecord& FontOfText(std::u16string_view part) const { return FontOf(RunOf(part)); }
  const BlockParagraph& ParagraphOf(std::u16string_view part) const { return *ParagraphAt(PositionOf(part)); }
  const HostParaFormatEx& FormatOfText(std::u16string_view part) const { return FormatOf(ParagraphOf(part)); }

  /// The characters of a range, permission, revision or field record.
  template <class Range>
  std::u16string TextIn(const Range& range) const {
    return text.substr(range.start, range.end - range.start);
  }
  /// The texts of all revisions of the kind, joined.
  std::u16string RevisedText(HostRevisionKind kind) const;
};

/// Everything that an import gave back. The blocks of the parameter block's slots are copied here and freed.
struct Imported : HostDocumentView {
  uint16_t result = QV_OK;
  QV_Parameters parameters{};
  std::shared_ptr<const Bytes> image;  // the host document; null after a failure
  std::optional<Bytes> title;
  std::optional<Bytes> coreProperties;
  std::optional<Bytes> customProperties;
  std::optional<Bytes> permissionString;

  /// The body's first block, which for a small document is all of it. It borrows from `image`.
  ImportedBlock MainStory() const { return ImportedBlock(*blocks.At(0)); }
  /// Of all blocks of the body, without the final NUL.
  std::u16string Text() const;
  /// `section` counts from 0. Throws when the slot has no block of its own.
  ImportedBlock Header(HeaderSlot slot = HeaderSlot::kHeader, size_t section = 0) const {
    return ImportedBlock(*sections.at(section).stories[slot].At(0));
  }
};

/// Gives a failure back in `result`.
Imported TryImport(ByteView package, const QV_Parameters& parameters = ImportParametersWith());

// These throw for a failure.
Imported Import(const Docx& package, const QV_Parameters& parameters);
inline Imported Import(const Docx& package, uint32_t options = kUsualOptions) {
  return Import(package, ImportParametersWith(options));
}

inline uint16_t ImportResult(const Docx& package) { return TryImport(package.Save()).result; }

}  // namespace nq::test
